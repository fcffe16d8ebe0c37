/*
 * Builds, bounds and inverts affine maps held as two axes and an origin.
 */
#include "engine/base/Transform.h"

namespace engine {

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const Vec2 turn = Vec2::fromAngle(-toRadians(degrees));
    return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
}

Rect Transform::bounds(const Rect& rect) const {
    // Each half extent adds up the reach of both sides: a 4 by 2 rectangle turned by 90 degrees
    // gets 1 and 2.
    const Vec2 half{(std::abs(xAxis.x * rect.size.width) + std::abs(yAxis.x * rect.size.height)) / 2,
                    (std::abs(xAxis.y * rect.size.width) + std::abs(yAxis.y * rect.size.height)) / 2};
    return {apply(rect.center()) - half, {half.x * 2, half.y * 2}};
}

Transform Transform::inverse() const {
    constexpr float FAR_AWAY = 1e9f;
    const float determinant = xAxis.cross(yAxis);
    if (!std::isnormal(determinant))
        return {{}, {}, {FAR_AWAY, FAR_AWAY}};

    Transform back{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Undoes the move after the axes are inverted, since `applyToVector` needs them and ignores
    // the origin still unset.
    back.origin = -back.applyToVector(origin);
    return back;
}

} // namespace engine
