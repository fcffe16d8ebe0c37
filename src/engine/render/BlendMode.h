#pragma once

namespace engine {

/// How a drawing meets what lies beneath it. Textures and vertex colours are always premultiplied.
enum class BlendMode {
    NORMAL,   ///< Covers by its alpha.
    ADDITIVE, ///< Adds its light.
    REPLACE,  ///< Overwrites, alpha included; the cheapest.
    CONTRAST, ///< Multiplies what lies beneath by itself, and then adds its light.
};

/// Whether a drawing's fully transparent parts change nothing, and so need not be drawn.
constexpr bool ignoresTransparent(BlendMode blend) {
    return blend == BlendMode::NORMAL || blend == BlendMode::ADDITIVE;
}

} // namespace engine
