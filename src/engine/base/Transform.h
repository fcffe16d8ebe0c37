#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// An affine map of the plane: where the two unit axes and the origin go.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns by `degrees` clockwise, then moves to `position`.
    static Transform of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    [[nodiscard]] constexpr Vec2 applyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    [[nodiscard]] constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }

    /// The upright box around the image of `rect`.
    [[nodiscard]] Rect bounds(const Rect& rect) const;

    /// The way back. A transform that flattens the plane has none: its inverse sends every point far away.
    [[nodiscard]] Transform inverse() const;

    /// `inner` first, then this one.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }
};

} // namespace engine
