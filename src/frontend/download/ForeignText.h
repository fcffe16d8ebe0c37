#pragma once

/// Texts that strangers wrote may be of any length, so only their beginning is laid out.

#include "engine/base/Strings.h"

#include <algorithm>

namespace vq {

inline constexpr std::size_t LONGEST_NAME = 64;
inline constexpr std::size_t LONGEST_NOTICE = 8000;

inline std::string firstCharacters(std::string_view text, std::size_t count) {
    constexpr std::size_t LONGEST_SEQUENCE = 4;
    return engine::encodeUtf8(engine::decodeUtf8(text.substr(0, count * LONGEST_SEQUENCE)).substr(0, count));
}

/// The name of a level or an author, on one line.
inline std::string shownName(std::string_view text) {
    std::string name = firstCharacters(text, LONGEST_NAME);
    std::ranges::replace(name, '\n', ' ');
    return name;
}

} // namespace vq
