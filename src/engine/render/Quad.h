#pragma once

/// What the renderer draws.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

/// The form that vertex colours take.
constexpr Color4 premultiplied(Color4 color) {
    return {multiplyChannels(color.r, color.a), multiplyChannels(color.g, color.a), multiplyChannels(color.b, color.a),
            color.a};
}
constexpr Color4 premultiplied(Color3 color, std::uint8_t opacity) {
    return premultiplied(Color4::of(color, opacity));
}
constexpr Color4 premultiplied(ColorF color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f) * 255;
    return {toChannel(color.r * alpha), toChannel(color.g * alpha), toChannel(color.b * alpha), toChannel(alpha)};
}

struct Vertex {
    Vec2 position;
    Vec2 uv;      ///< From 0 to 1 across the texture; v grows downward.
    Color4 color; ///< Premultiplied; multiplies the texture.
};

/// Four vertices of any convex shape. A default quad has no area and draws nothing.
struct Quad {
    Vertex topLeft;
    Vertex bottomLeft;
    Vertex topRight;
    Vertex bottomRight;

    /// An upright quad. `uv` has its origin at the top left, as `Texture::uvOf` gives it; a negative side mirrors.
    static constexpr Quad of(const Rect& area, const Rect& uv = {0, 0, 1, 1}, Color4 color = {}) {
        return {{{area.minX(), area.maxY()}, {uv.minX(), uv.minY()}, color},
                {{area.minX(), area.minY()}, {uv.minX(), uv.maxY()}, color},
                {{area.maxX(), area.maxY()}, {uv.maxX(), uv.minY()}, color},
                {{area.maxX(), area.minY()}, {uv.maxX(), uv.maxY()}, color}};
    }

    constexpr void setColor(Color4 color) {
        topLeft.color = bottomLeft.color = topRight.color = bottomRight.color = color;
    }
};

} // namespace engine
