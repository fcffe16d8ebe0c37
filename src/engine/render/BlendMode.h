#pragma once

namespace engine {

/// How a drawing meets what lies beneath it. Textures and vertex colours are always premultiplied.
enum class BlendMode {
    NORMAL,   ///< Covers by its alpha.
    ADDITIVE, ///< Adds its light.
    REPLACE,  ///< Overwrites, alpha included; the cheapest.
};

} // namespace engine
