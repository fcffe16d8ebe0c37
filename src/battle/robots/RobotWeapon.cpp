/*
 * Points a robot's weapon and adds its bullets to the battle. A controlling player gives the
 * direction, without the aiming offset; otherwise it comes from the robot's senses. The aim step
 * turns robot and model, and the attack step checks mode and timer before it tries a shot, with
 * the model firing only if a bullet was added.
 */
#include "battle/robots/RobotWeapon.h"

#include "battle/bullets/RobotBullet.h"
#include "battle/control/PCController.h"
#include "battle/map/MapManager.h"
#include "battle/objects/ObjectManager.h"
#include "battle/robots/BaseRobot.h"

using namespace engine;

namespace vq {

namespace {

constexpr float RADIANS_PER_OFFSET_STEP = 0.087267f;
/// Points. A range of 0 would mean no limit.
constexpr float SHORTEST_RANGE = 1;

} // namespace

void RobotWeapon::aim() {
    const PCController* player = robot_.controller();
    robot_.aimDirection = player ? player->getShotVec(&robot_) : Vec2::fromAngle(firingAngleFrom(robot_.position()));
    robot_.setOrientation(robot_.moveDirection.x > 0);

    // Without a player, an alert robot points its model even under cease-fire; with one, only a
    // fire request does so.
    const bool ready = robot_.isAlert() || robot_.attackMode != AttackMode::CEASE_FIRE;
    if (player ? player->isFireRequested() : ready)
        robot_.model->setAimDirection(robot_.aimDirection);
}

void RobotWeapon::updateAttack() {
    const PCController* player = robot_.controller();
    if (player)
        robot_.attackMode = player->isFireRequested() ? AttackMode::NORMAL_ATTACK : AttackMode::CEASE_FIRE;
    if (robot_.isDead || robot_.attackMode <= AttackMode::CEASE_FIRE || attackTimer_ > 0 || patterns.empty())
        return;

    // No robot has a skill: that mode fires like the plain one, and falls back to it.
    robot_.attackMode = AttackMode::NORMAL_ATTACK;
    const BulletPattern& pattern = patterns.front();
    // Set before the shot is tried, so one that adds no bullet still costs the whole interval.
    attackTimer_ = pattern.interval;

    const Vec2 muzzle = robot_.position() + robot_.model->shotOffset().value_or(Vec2{});
    const float angle = player ? player->getShotVec(&robot_).angle() : firingAngleFrom(muzzle);
    if (shotBullet(pattern, muzzle, angle))
        robot_.model->fire();
}

bool RobotWeapon::shotBullet(const BulletPattern& pattern, Vec2 muzzle, float angle) {
    RobotBullet* bullet =
        ObjectManager::_instance->hasRoomForBullet(robot_.objectId) ? RobotBullet::create(pattern.bulletId) : nullptr;
    if (!bullet)
        return false;

    bullet->ownerId = robot_.objectId;
    bullet->team = robot_.team;
    bullet->damage = pattern.damage;
    bullet->speed = std::max(0.0f, pattern.speed);
    if (pattern.range > 0) {
        const float halfTile = MapManager::_instance->halfTileInPoints.width;
        // The way from the robot to the muzzle comes off the range and half a tile goes on: 100
        // with a muzzle 30 away and a half tile of 16 gives 86.
        bullet->range = std::max(SHORTEST_RANGE, pattern.range - robot_.position().distance(muzzle) + halfTile);
    }
    bullet->sourcePoint = robot_.position();
    bullet->launch(muzzle, Vec2::fromAngle(angle));
    ObjectManager::_instance->addObject(bullet);
    return true;
}

// Prefers the target, then the last spotted place, then the walking direction. The offset turns
// whichever is used: 18 steps take off about 1.57 radians, a quarter turn.
float RobotWeapon::firingAngleFrom(Vec2 point) const {
    const BaseRobot* target = robot_.senses.target();
    const Vec2 enemy = target ? target->position() : robot_.senses.getLastSpottedPos();
    const Vec2 direction = isSet(enemy) ? enemy - point : robot_.moveDirection;
    return direction.angle() - static_cast<float>(aimingOffset) * RADIANS_PER_OFFSET_STEP;
}

} // namespace vq
