#pragma once

#include "engine/base/Geometry.h"

namespace vq {

/// An upright box in world points. Its edges belong to it.
struct AABB2D {
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;

    /// The square that reaches `reach` from `center` on every side.
    static constexpr AABB2D around(engine::Vec2 center, float reach = 0) {
        return {center.x - reach, center.y - reach, center.x + reach, center.y + reach};
    }

    static constexpr AABB2D spanning(engine::Vec2 a, engine::Vec2 b) { return around(a).unitedWith(around(b)); }

    constexpr bool operator==(const AABB2D&) const = default;

    [[nodiscard]] constexpr engine::Vec2 center() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
    [[nodiscard]] constexpr engine::Vec2 halfExtents() const { return {(maxX - minX) / 2, (maxY - minY) / 2}; }
    [[nodiscard]] constexpr float perimeter() const { return 2 * ((maxX - minX) + (maxY - minY)); }

    [[nodiscard]] constexpr bool contains(const AABB2D& other) const {
        return minX <= other.minX && minY <= other.minY && other.maxX <= maxX && other.maxY <= maxY;
    }

    [[nodiscard]] constexpr AABB2D enlargedBy(float margin) const {
        return {minX - margin, minY - margin, maxX + margin, maxY + margin};
    }

    /// All that the box covers on its way to `offset`.
    [[nodiscard]] constexpr AABB2D sweptBy(engine::Vec2 offset) const {
        return unitedWith({minX + offset.x, minY + offset.y, maxX + offset.x, maxY + offset.y});
    }

    [[nodiscard]] constexpr AABB2D unitedWith(const AABB2D& other) const {
        return {std::min(minX, other.minX), std::min(minY, other.minY), std::max(maxX, other.maxX),
                std::max(maxY, other.maxY)};
    }
};

/// Boxes that only touch overlap.
constexpr bool aabbOverlap(const AABB2D& a, const AABB2D& b) {
    return !(b.minX > a.maxX || b.minY > a.maxY || a.minX > b.maxX || a.minY > b.maxY);
}

} // namespace vq
