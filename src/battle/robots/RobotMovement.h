#pragma once

#include "battle/robots/MovePlanner.h"

namespace vq {

/// Walks a robot towards its planner's point, or where the player steers it: it slides along walls, stays on the map
/// and keeps the map's count of robots on each tile.
class RobotMovement {
public:
    explicit RobotMovement(BaseRobot& robot) : planner(robot), robot_(robot) {}

    void beginStep(float dt) { moveTimer_ -= dt; }
    /// Whether the robot means to move in this step.
    [[nodiscard]] bool wantsToMove() const;
    void updateMovement(float dt);

    /// Has the next step choose a new point.
    void replan() { moveTimer_ = 0; }
    void leaveTile();

    /// `NO_TILE` before the first step and after death.
    [[nodiscard]] Tile currentTile() const { return currentTile_; }
    /// Whether the last step fell short.
    [[nodiscard]] bool isStuck() const { return stuck_; }
    /// Whether a wall tile lies left, right, above or below the robot's tile.
    [[nodiscard]] bool isNearWall() const;

    MovePlanner planner;

private:
    /// Turns the robot where it is to go; false when it is there.
    bool steer();
    /// Whether a new point is due.
    [[nodiscard]] bool isMoveDone() const;
    void slideBy(engine::Vec2 step);

    BaseRobot& robot_;
    Tile currentTile_ = NO_TILE;
    float moveTimer_ = 0; ///< Seconds until the point is chosen again.
    bool stuck_ = false;
};

} // namespace vq
