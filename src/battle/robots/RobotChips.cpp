// The meaning of each chip: the part of BaseRobot that programs talk to.

#include "battle/BattleLayer.h"
#include "battle/map/MapManager.h"
#include "battle/objects/Waypoint.h"
#include "battle/program/Comparison.h"
#include "battle/robots/BaseRobot.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace vq {

namespace {

constexpr int HOURS = 12;
/// A shade under a thirtieth, so that a heading halfway between two hours reads as the earlier one.
constexpr float HOURS_PER_DEGREE = 0.033333f;

int nearest(float value) {
    return saturateToInt(std::round(value));
}

/// Whole degrees counter-clockwise from straight up, 0 to 359.
int compassDegrees(Vec2 direction) {
    // Up is 90 degrees, and 90 + 270 = 360 wraps to 0; left, at 180, gives 90. Adding 270 instead
    // of taking 90 away keeps angles down to -180 from turning negative before the remainder.
    return static_cast<int>(toDegrees(direction.angle()) + 270) % 360;
}

bool isOn(std::string_view state) {
    return leadingInt(state) != 0;
}

} // namespace

bool BaseRobot::isEnemyInSight() const {
    return !senses.visibleEnemies().empty();
}

int BaseRobot::getVisibleEnemyCount() const {
    return static_cast<int>(senses.visibleEnemies().size());
}

int BaseRobot::getVisibleFriendCount() const {
    return static_cast<int>(senses.visibleFriends().size());
}

int BaseRobot::getHpPercentage() const {
    return nearest(percentOf(hp, maxHp));
}

int BaseRobot::getTargetHpPercentage() const {
    const BaseRobot* target = senses.target();
    return target ? target->getHpPercentage() : NO_VALUE<int>;
}

int BaseRobot::getTargetDistancePercentage() const {
    const BaseRobot* target = senses.target();
    // Above 100 when the target stands beyond the sight radius.
    return target ? nearest(percentOf(position().distance(target->position()), sightRadius)) : NO_VALUE<int>;
}

int BaseRobot::getTargetDirection() const {
    const BaseRobot* target = senses.target();
    if (!target)
        return NO_VALUE<int>;
    // The hour tells where the target is heading, seen along the line from this robot to it: 0 is
    // straight away, 6 straight towards, 3 to the right. A target due left that moves up has
    // bearing 90 and heading 0, and 90 * 0.033333 rounds to 3. From 346 degrees on the rounding
    // gives 12, which the last remainder turns into 0.
    const int heading = compassDegrees(target->moveDirection);
    const int bearing = compassDegrees(target->position() - position());
    const int clockwise = (bearing - heading + 360) % 360;
    return nearest(static_cast<float>(clockwise) * HOURS_PER_DEGREE) % HOURS;
}

int BaseRobot::getTargetIndex() const {
    const BaseRobot* target = senses.target();
    return target ? target->index : 0;
}

int BaseRobot::getMatchTime() const {
    return saturateToInt(BattleLayer::_instance->matchTime);
}

float BaseRobot::getWaypointDistance(std::string_view letter) const {
    const MapManager& map = *MapManager::_instance;
    // Only the first letter counts. No letter, or one without a waypoint, reads as 0, the same as
    // having arrived.
    const Waypoint* waypoint = letter.empty() ? nullptr : map.findWaypoint(letter.front());
    if (!waypoint)
        return 0;
    // In tile widths, measured from the edge of the arrival circle.
    return std::max(0.0f, position().distance(waypoint->position()) - ARRIVAL_DISTANCE) / map.tileSizeInPoints.width;
}

bool BaseRobot::checkSignal(int id, std::string_view state) const {
    // An empty state asks whether the signal is on.
    return BattleLayer::_instance->checkSignal(team, id, state.empty() || isOn(state));
}

void BaseRobot::presetMoveMode(int mode, std::string_view data) {
    // Only noted here: `RobotProgram::run` hands it to the planner after the run, whereas the
    // attack mode below changes at once.
    program.presetMode = MoveMode{mode};
    program.presetData = data;
}

void BaseRobot::presetAlertTime(int seconds) {
    program.presetAlertSeconds = seconds;
}

void BaseRobot::setAttackMode(int mode) {
    attackMode = AttackMode{mode};
}

void BaseRobot::setTargetType(int type) {
    senses.setTargetType(TargetType{type});
}

void BaseRobot::setAimingOffset(int steps) {
    weapon.aimingOffset = steps;
}

void BaseRobot::setSignal(int id, std::string_view state) {
    BattleLayer::_instance->setSignal(team, id, isOn(state));
}

} // namespace vq
