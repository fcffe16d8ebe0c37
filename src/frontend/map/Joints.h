#pragma once

#include "engine/base/Geometry.h"

namespace vq {

/// Where the map's lines attach to one side of a level's button: offsets from its centre, in its own units. The two
/// may be the same point.
struct JointPair {
    engine::Vec2 upper;
    engine::Vec2 lower;

    [[nodiscard]] bool isSingle() const { return upper == lower; }
    /// The one nearer to something above the button, or below it.
    [[nodiscard]] engine::Vec2 towards(bool above) const { return above ? upper : lower; }
};

} // namespace vq
