/*
 * Parses the hex digits after "#" into one number, then lets their count decide how its bits split
 * into channels.
 */
#include "engine/base/ColorText.h"

#include <charconv>

namespace engine {

std::optional<Color4> parseColor(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // An empty rest passes this test, and the size switch turns it away.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end)
        return std::nullopt;

    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    // Doubles a digit, as 0x8 becomes 0x88, so "#fff" reaches full white.
    const auto digit = [&](int shift) { return static_cast<std::uint8_t>((bits >> shift & 0xf) * 0x11); };
    switch (text.size()) {
    case 3: return Color4{digit(8), digit(4), digit(0)};
    case 6: return Color4{byte(16), byte(8), byte(0)};
    case 8: return Color4{byte(24), byte(16), byte(8), byte(0)};
    default: return std::nullopt;
    }
}

} // namespace engine
