#pragma once

#include "engine/base/Geometry.h"

namespace vq {

/// Stands for no place. Every place on a map has an x of 0 or more.
inline constexpr engine::Vec2 NO_POINT{-1, -1};

constexpr bool isSet(engine::Vec2 point) {
    return point.x >= 0;
}

/// Radians. Battles are played out with this rounded value, so it is not `PI / 2`.
inline constexpr float QUARTER_TURN = 1.5708f;

/// A robot this close to a place, in points, has reached it.
inline constexpr float ARRIVAL_DISTANCE = 32;

constexpr bool hasArrived(engine::Vec2 position, engine::Vec2 goal) {
    return (goal - position).lengthSquared() <= ARRIVAL_DISTANCE * ARRIVAL_DISTANCE;
}

} // namespace vq
