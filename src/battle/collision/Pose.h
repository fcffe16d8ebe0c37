#pragma once

#include "engine/base/Geometry.h"

namespace vq {

/// Where a body stands and how it is turned: the map between its own frame and the world.
struct Pose {
    engine::Vec2 position;
    engine::Vec2 rotationPair{1, 0}; ///< Cosine and sine of the counter-clockwise turn.

    [[nodiscard]] constexpr engine::Vec2 directionToWorld(engine::Vec2 local) const {
        return rotationPair * local.x + engine::Vec2{-rotationPair.y, rotationPair.x} * local.y;
    }

    [[nodiscard]] constexpr engine::Vec2 toWorld(engine::Vec2 local) const {
        return position + directionToWorld(local);
    }

    [[nodiscard]] constexpr engine::Vec2 toLocal(engine::Vec2 world) const {
        const engine::Vec2 offset = world - position;
        return {rotationPair.dot(offset), rotationPair.cross(offset)};
    }
};

} // namespace vq
