#pragma once

#include "engine/base/Strings.h"

#include <cstdlib>

namespace vq::test {

/// How often a test of endurance repeats itself: `usual` times, unless the environment variable asks for a longer run.
inline int soakCount(const char* variable, int usual) {
    const char* value = std::getenv(variable);
    return value ? engine::leadingInt(value, usual) : usual;
}

} // namespace vq::test
