#pragma once

#include "battle/robots/RobotAttributes.h"
#include "engine/base/Geometry.h"

namespace vq {

class BaseRobot;

/// Aims and fires for a robot. One without a pattern, or with a bullet that the game lacks, aims and never fires.
class RobotWeapon {
public:
    explicit RobotWeapon(BaseRobot& robot) : robot_(robot) {}

    void beginStep(float dt) { attackTimer_ -= dt; }
    /// Turns the robot to where it walks and its weapon to where it would shoot.
    void aim();
    /// Fires when the attack mode or the player says so and the interval has passed.
    void updateAttack();
    /// Adds a bullet to the battle; false for an unknown bullet or a full battle. `angle` is in radians.
    bool shotBullet(const BulletPattern& pattern, engine::Vec2 muzzle, float angle);

    /// Only the first is ever fired.
    std::vector<BulletPattern> patterns;
    /// Steps of 5 degrees, clockwise.
    int aimingOffset = 0;

private:
    [[nodiscard]] float firingAngleFrom(engine::Vec2 point) const;

    BaseRobot& robot_;
    float attackTimer_ = 0; ///< Seconds until the next shot is allowed.
};

} // namespace vq
