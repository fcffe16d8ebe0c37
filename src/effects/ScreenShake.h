#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace vq {

/// Makes a node tremble about the origin by sending it after one random point after another.
class ScreenShake {
public:
    /// `strength` is in points, and dies away over the last second.
    void start(float strength, float seconds);
    /// Moves `node` by one step; the last one leaves it at (0, 0).
    void update(engine::Node& node, float dt);

private:
    void chooseTarget(engine::Vec2 position, float amplitude);

    float strength_ = 0;
    float timeLeft_ = 0;
    engine::Vec2 target_;
    engine::Vec2 direction_; ///< -1, 0 or 1 on each axis.
};

} // namespace vq
