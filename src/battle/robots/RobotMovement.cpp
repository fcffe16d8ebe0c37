/*
 * Moves a robot step by step: steering takes a direction from the player's controller or the
 * planner's point, sliding applies as much of the step as the map allows, and the tile count
 * follows. A step that falls short makes the next steering choose a new point, and so does the
 * timer, which `beginStep` has to run down.
 */
#include "battle/robots/RobotMovement.h"

#include "battle/control/PCController.h"
#include "battle/map/MapManager.h"
#include "battle/robots/BaseRobot.h"

#include <array>

using namespace engine;

namespace vq {

namespace {

/// Seconds for which a robot keeps to a point at most.
constexpr float REPLAN_INTERVAL = 1;

} // namespace

bool RobotMovement::wantsToMove() const {
    if (const PCController* player = robot_.controller())
        return player->getMoveVec() != Vec2{};
    return planner.moveMode() != MoveMode::STAND;
}

void RobotMovement::updateMovement(float dt) {
    const bool walks = robot_.animState == ANIM_MOVING && steer();
    // Called with an empty step too, so that the stuck flag is renewed while the robot stands.
    slideBy(walks ? robot_.moveDirection * (dt * robot_.speed) : Vec2{});

    MapManager& map = *MapManager::_instance;
    if (const Tile tile = map.tileCoordForPosition(robot_.position()); tile != currentTile_) {
        leaveTile();
        map.occupyTile(tile);
        currentTile_ = tile;
    }
}

bool RobotMovement::steer() {
    robot_.senses.forgetReachedPlaces();
    if (const PCController* player = robot_.controller()) {
        robot_.moveDirection = player->getMoveVec().normalized();
        return true;
    }

    if (isMoveDone()) {
        moveTimer_ = REPLAN_INTERVAL;
        if (!planner.avoidCollision())
            planner.setNextMovePoint();
    }
    // At the point itself there is no direction to take, so the robot keeps its last one.
    if (planner.nextMovePoint() == robot_.position())
        return false;
    robot_.moveDirection = (planner.nextMovePoint() - robot_.position()).normalized();
    return true;
}

bool RobotMovement::isMoveDone() const {
    const Vec2 point = planner.nextMovePoint();
    return stuck_ || moveTimer_ <= 0 || !isSet(point) || hasArrived(robot_.position(), point);
}

void RobotMovement::slideBy(Vec2 step) {
    const MapManager& map = *MapManager::_instance;
    const auto canStandAt = [&](Vec2 point) {
        return !map.isOutOfMap(point) && map.isValidMovement(&robot_, point, true);
    };

    const Vec2 from = robot_.position();
    const Vec2 to = from + step;
    // From (10, 10) a step of (3, 4) tries (13, 14), then (13, 10), then (10, 14); if none will
    // do, the robot stays. Anything but the first counts as stuck, a slide along a wall included.
    const std::array choices{to, Vec2{to.x, from.y}, Vec2{from.x, to.y}};
    const auto reached = std::ranges::find_if(choices, canStandAt);
    stuck_ = reached != choices.begin();
    robot_.setPosition(reached != choices.end() ? *reached : from);
}

void RobotMovement::leaveTile() {
    // The exchange forgets the tile, so a second call does not give it up twice.
    if (currentTile_ != NO_TILE)
        MapManager::_instance->leaveTile(std::exchange(currentTile_, NO_TILE));
}

bool RobotMovement::isNearWall() const {
    const MapManager& map = *MapManager::_instance;
    const Tile here = map.tileCoordForPosition(robot_.position());
    constexpr std::array<Tile, 4> SIDES{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
    return std::ranges::any_of(SIDES, [&](Tile side) { return map.getTileMetaFlag(here + side) == META_WALL; });
}

} // namespace vq
