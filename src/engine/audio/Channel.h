#pragma once

#include <cstdint>

namespace engine {

/// Names one playing of a sound. It is never reused, so it is harmless to keep after the sound has ended.
struct Channel {
    /// 0 names nothing.
    std::uint64_t serial = 0;

    explicit operator bool() const { return serial != 0; }
    bool operator==(const Channel&) const = default;
};

} // namespace engine
