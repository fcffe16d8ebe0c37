/*
 * Holds what all robot models share: choosing the state and side to show, the timers for death and
 * tricks, and the weapon's place around the body. Each call of `updateAnimation` derives a state
 * from the robot and calls the subclass's `showState` only if the state or side has changed or the
 * caller forces it. `aimAngle` is written both by the idle sweep and by `setAimDirection`, and
 * `updateWeaponPosition` turns it into a position and a depth. `createModel` picks the subclass by
 * id.
 */
#include "battle/models/BaseModel.h"

#include "battle/BattleLayer.h"
#include "battle/BattleView.h"
#include "battle/models/CoreModel.h"
#include "battle/models/FighterModel.h"
#include "battle/robots/BaseRobot.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonNode.h"

namespace vq {

using namespace engine;

namespace {

/// A shorter halt keeps the moving look, so that it does not flicker at every waypoint.
constexpr float IDLE_DELAY = 0.08f;
constexpr float SHORTEST_TRICK_WAIT = 5;
constexpr float LONGEST_TRICK_WAIT = 30;
/// Radians per second.
constexpr float SWEEP_SPEED = 5;
constexpr int BEHIND_Z = 0;

} // namespace

BaseModel* createModel(int modelId, int team) {
    // Cores are sorted out first, because the table of looks has no entry for them.
    if (modelId == MODEL_CORE_GREEN || modelId == MODEL_CORE_RED)
        return make<CoreModel>(static_cast<ModelId>(modelId));
    const FighterLook* look = findFighterLook(modelId);
    return look ? make<FighterModel>(*look, team) : nullptr;
}

// Left and right take 120 degrees each, up and down only 60, so slanting moves mostly show a side
// view: 50 gives right, 100 up, 130 left and -90 down. Of the limits, -120 counts as down, -60 as
// right, 60 as up and 120 as left.
ModelDirection directionForAngle(float degrees) {
    if (degrees < -120 || degrees >= 120)
        return DIRECTION_LEFT;
    if (degrees < -60)
        return DIRECTION_DOWN;
    return degrees < 60 ? DIRECTION_RIGHT : DIRECTION_UP;
}

bool BaseModel::updateAnimation(BaseRobot* robot, float dt) {
    const AnimState state = chooseState(robot, dt);
    if (BattleLayer::_instance && BattleLayer::_instance->state == BATTLE_EDITING)
        countDownTrick(dt);
    // Only a moving robot turns its model; in any other state the last side stays.
    const ModelDirection side =
        robot && state == ANIM_MOVING ? directionForAngle(toDegrees(robot->moveDirection.angle())) : direction;
    if (robot)
        sweepWeapon(*robot, dt);

    if (state == animState && side == direction && dt >= 0)
        return false;
    animState = state;
    direction = side;
    showState(robot);
    return true;
}

AnimState BaseModel::chooseState(BaseRobot* robot, float dt) {
    if (!robot)
        return ANIM_IDLE;
    // A robot that has reached its next point counts as halted, even while it still asks for the
    // moving look.
    const bool moves = robot->animState == ANIM_MOVING && robot->position() != robot->nextMovePoint();
    if (robot->animState == ANIM_DESTROYED) {
        countDownDeath(*robot, dt);
    } else if (!moves) {
        idleTime_ += dt;
        // Until the delay is over the old state is kept. With steps of 0.03 seconds, two steps
        // keep the moving look and the third, at 0.09, shows idle.
        return idleTime_ < IDLE_DELAY ? animState : ANIM_IDLE;
    }
    idleTime_ = 0;
    return robot->animState;
}

void BaseModel::countDownDeath(BaseRobot& robot, float dt) {
    deathTimer_ -= dt;
    if (deathTimer_ > 0)
        return;
    // The timer is not set again, so each later call for the same robot passes through here too.
    view::forgetRobot(&robot);
    // A core stays on the map after its destruction, so it is not flagged.
    if (!isCore())
        robot.toRemove = true;
}

void BaseModel::countDownTrick(float dt) {
    // Zero means that no wait has been drawn, as at the start and after each trick. This call only
    // draws one, so a trick never comes at once.
    if (trickTimer_ <= 0) {
        trickTimer_ = sharedRandom().between(SHORTEST_TRICK_WAIT, LONGEST_TRICK_WAIT);
        return;
    }
    trickTimer_ -= dt;
    if (trickTimer_ <= 0)
        doTrick();
}

void BaseModel::sweepWeapon(const BaseRobot& robot, float dt) {
    // The weapon circles only while the robot holds its fire and is not on alert; otherwise the
    // sweep would turn it away from its aim.
    if (robot.alertTimer() > 0 || robot.attackMode != AttackMode::CEASE_FIRE)
        return;
    aimAngle += (robot.team == TEAM_PLAYER ? -SWEEP_SPEED : SWEEP_SPEED) * dt;
    updateWeaponPosition();
}

void BaseModel::measureBody(Size margin) {
    // Needs `bodySkeleton` and `bodyScale_` to be set already.
    modelSize = bodySkeleton->boundingBox().size * bodyScale_ + margin;
}

void BaseModel::setOrientation(bool right) {
    bodySkeleton->setScaleXY(right ? -bodyScale_ : bodyScale_, bodyScale_);
}

void BaseModel::setAimDirection(Vec2 aim) {
    aimAngle = aim.angle();
    updateWeaponPosition();
}

void BaseModel::updateWeaponPosition() {
    if (!weaponSkeleton)
        return;
    // Measured from the top of the ellipse, so sine gives x and cosine the rise. With radii 55 and
    // 40 and centre 55, an aim of 0 puts the weapon at (55, 55), and a quarter turn puts it at (0,
    // 95).
    const float fromTop = QUARTER_TURN - aimAngle;
    const float rise = weaponEllipse_.radiusY * std::cos(fromTop);
    weaponSkeleton->setPosition({weaponEllipse_.radiusX * std::sin(fromTop), weaponEllipse_.centreY + rise});
    // On the upper half of its path the weapon goes behind the body, on the lower half in front of
    // it.
    weaponSkeleton->setZ(rise > 0 ? BEHIND_Z : FRONT_Z);
}

void BaseModel::hideWeapon() {
    if (weaponSkeleton)
        weaponSkeleton->setVisible(false);
}

Vec2 BaseModel::getShotPosition() const {
    return weaponSkeleton ? toWorld(weaponSkeleton->position()) : Vec2{};
}

std::optional<Vec2> BaseModel::shotOffset() const {
    if (!weaponSkeleton)
        return std::nullopt;
    return transformToParent().apply(weaponSkeleton->position());
}

Node* BaseModel::getEffectNode() const {
    return bodySkeleton;
}

} // namespace vq
