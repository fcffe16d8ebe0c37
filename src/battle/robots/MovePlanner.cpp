/*
 * Works out the next short step of one robot. `setMoveMode` just stores the order;
 * `setNextMovePoint` later turns it into an angle, and `pickPoint` tries points around that angle
 * on the map and writes `nextMovePoint_`. `avoidCollision` uses the same `pickPoint` with an angle
 * taken from the robots nearby, and so overrides the point that the mode chose. Chasing, fleeing
 * and sidestepping read the enemy's place from the robot's senses. The map and the object manager
 * are used unchecked, so both must exist before a point is chosen.
 */
#include "battle/robots/MovePlanner.h"

#include "battle/map/MapManager.h"
#include "battle/objects/ObjectManager.h"
#include "battle/objects/Waypoint.h"
#include "battle/robots/BaseRobot.h"
#include "engine/base/Random.h"

using namespace engine;

namespace vq {

namespace {

// The more tries a mode has, the more gently they fan out and the closer it keeps to its direction.
constexpr int WANDER_TRIES = 3;
constexpr int PATROL_TRIES = 4;
constexpr int USUAL_TRIES = 10;
constexpr int EXPLORE_TRIES = 16;
constexpr int PURSUIT_TRIES = 32;

/// Radians: a turn as battles measure it, a shade under two pi. A wandering robot may head anywhere within it.
constexpr float FULL_TURN = 6.283185f;
/// What a robot's own heading counts for against each robot that pushes it.
constexpr float HEADING_WEIGHT = 0.9f;
/// Keeps a retreat out of dead ends.
constexpr float RETREAT_CLEARANCE_TILES = 3;
/// Points.
constexpr float PATROL_LEASH = 150;
/// With less room than this a sidestep thinks again about its side.
constexpr float SIDESTEP_ROOM_TILES = 2;
/// Points by which the room on two sides may differ and count as the same.
constexpr float SAME_ROOM = 1;

} // namespace

void MovePlanner::setMoveMode(MoveMode mode, std::string_view data) {
    // A program may repeat its order in every step. Without this return, a patrol's origin would
    // move along with the robot and the leash would never pull.
    if (mode == moveMode_ && data == moveData_)
        return;
    moveMode_ = mode;
    moveData_ = data;

    if (mode == MoveMode::PATROL) {
        patrolOrigin_ = robot_.position();
    } else if (mode == MoveMode::WAYPOINT && moveData_ != waypointPath_) {
        waypointPath_ = moveData_;
        waypointIndex_ = 0;
    } else if (mode == MoveMode::PATHFINDING) {
        // An emptied route makes `planRoute` search anew for the new goal. Forgetting the waypoint
        // path as well means that the same path, ordered again later, starts from its first
        // letter.
        pathPoints_.clear();
        waypointPath_.clear();
        waypointIndex_ = 0;
    }
}

bool MovePlanner::avoidCollision() {
    Vec2 push;
    // A robot that stands has its own position as its next point. It has no heading to defend, so
    // only its neighbours' pushes count.
    if (moveMode_ != MoveMode::STAND && robot_.position() != nextMovePoint_)
        push = robot_.moveDirection.normalized() * HEADING_WEIGHT;

    touching_.clear();
    ObjectManager::_instance->getObjectsInRange(touching_, robot_.position(), robot_.radius);
    bool touched = false;
    for (BaseObject* object : touching_) {
        if (object != &robot_ && asLivingRobot(object)) {
            // A push has length 1 however near the other robot is. Against one robot straight
            // ahead, the heading's 0.9 loses to the push of 1, and the robot turns back.
            push += awayFrom(object->position());
            touched = true;
        }
    }
    if (touched)
        pickPoint(push.angle(), USUAL_TRIES);
    // True even if `pickPoint` found no free way and left the old point in place.
    return touched;
}

void MovePlanner::setNextMovePoint() {
    switch (moveMode_) {
    case MoveMode::WANDER: return pickPoint(plainRandom().unit() * FULL_TURN, WANDER_TRIES);
    case MoveMode::TRACE: return trace();
    case MoveMode::RETREAT: return retreat();
    case MoveMode::EXPLORE: return pickPoint(robot_.moveDirection.angle(), EXPLORE_TRIES);
    case MoveMode::PATROL: return patrol();
    case MoveMode::SIDESTEP: return sidestep();
    case MoveMode::WAYPOINT: return followWaypoints();
    case MoveMode::PATHFINDING: return followRoute();
    case MoveMode::STAND: break;
    }
    stand();
}

void MovePlanner::pickPoint(float angle, int tries, float clearanceTiles) {
    // Try 0 goes exactly along `angle`, and later ones stray further. With 4 tries the fan is 45
    // degrees, so tries 1 to 4 may stray by up to 45, 90, 135 and 180 degrees: the last can point
    // anywhere. With 32 tries the first stray is below 6 degrees.
    const float fan = PI / static_cast<float>(tries);
    for (int attempt = 0; attempt <= tries; ++attempt) {
        const float tried = angle + fan * plainRandom().signedUnit() * static_cast<float>(attempt);
        const Vec2 point = tilesAhead(tried, 1);
        // The map's edge is tested first, so the tile tests see only points on the map.
        if (map().isOutOfMap(point) || isTaken(map().tileCoordForPosition(point)) || !canWalkStraightTo(point))
            continue;
        if (clearanceTiles > 0 && !canWalkStraightTo(tilesAhead(tried, clearanceTiles)))
            continue;
        nextMovePoint_ = point;
        return;
    }
    // `NO_POINT` is not a place to walk to.
    if (!isSet(nextMovePoint_))
        stand();
}

// Only the modes with a destination look out for others; they are the ones that would queue up on one tile.
bool MovePlanner::isTaken(Tile tile) const {
    const bool hasDestination = moveMode_ == MoveMode::WAYPOINT || moveMode_ == MoveMode::PATHFINDING;
    // The robot's current tile never counts as taken, or its own presence there could block it.
    return hasDestination && tile != robot_.movement.currentTile() && map().getTileOccupiedCount(tile) > 0;
}

void MovePlanner::stand() {
    nextMovePoint_ = robot_.position();
}

void MovePlanner::trace() {
    RobotAlert& alert = robot_.senses.alert;
    const Vec2 enemy = robot_.senses.getLastSpottedPos();
    if (!isSet(enemy) && !alert.isRunning())
        return stand();

    const float wanted = isSet(enemy) ? bearingTo(enemy) : alert.alertAngle();
    // When the tile towards the enemy is blocked, the robot carries on along its present heading,
    // which leads it along the obstacle instead of against it.
    pickPoint(canWalkStraightTo(tilesAhead(wanted, 1)) ? wanted : robot_.moveDirection.angle(), PURSUIT_TRIES);
    // The alert gets the heading really chosen, which may differ from `wanted`. The next call
    // starts from it if no enemy place is known by then.
    alert.setHeading(nextMovePoint_ - robot_.position());
}

void MovePlanner::retreat() {
    const Vec2 danger = robot_.senses.getLastSpottedPos();
    if (!isSet(danger))
        return stand();

    Vec2 away = awayFrom(danger);
    // Pushes have length 1 whatever the distance, so the robot flees from where most enemies are,
    // not from the nearest. The last spotted place counts in addition to the enemies in view.
    for (const BaseRobot* enemy : robot_.senses.visibleEnemies())
        away += awayFrom(enemy->position());
    pickPoint(away.angle(), PURSUIT_TRIES, RETREAT_CLEARANCE_TILES);
}

void MovePlanner::patrol() {
    // At 160 points from the origin the robot heads back; at 150 or less it roams along its own
    // heading.
    const bool strayed = robot_.position().distance(patrolOrigin_) > PATROL_LEASH;
    pickPoint(strayed ? bearingTo(patrolOrigin_) : robot_.moveDirection.angle(), PATROL_TRIES);
}

void MovePlanner::sidestep() {
    const Vec2 enemy = robot_.senses.getLastSpottedPos();
    const Vec2 threat = isSet(enemy) ? (enemy - robot_.position()).normalized() : robot_.moveDirection;
    pickPoint(getFarSideOffset(threat), USUAL_TRIES);
}

float MovePlanner::getFarSideOffset(Vec2 threat) {
    const Vec2 left = threat.rotated(QUARTER_TURN);
    const float roomLeft = roomTowards(left);
    const float roomRight = roomTowards(-left);

    // While undecided this reads the right side's room, but the value is not used, as the first
    // half of the test below already holds.
    const float roomOnSide = sideChoice_ == Side::LEFT ? roomLeft : roomRight;
    // A side once chosen is kept while it has two tiles of room, even if the other has more.
    // Comparing afresh at every choice could make the robot swing back and forth between two
    // similar sides.
    if (sideChoice_ == Side::UNDECIDED || roomOnSide < SIDESTEP_ROOM_TILES * map().tileSizeInPoints.width) {
        const bool sameRoom = std::abs(roomLeft - roomRight) <= SAME_ROOM;
        // With equal room the robot keeps to the side it is already moving towards; a heading
        // straight along the threat gives 0 and goes right.
        const bool goLeft = sameRoom ? robot_.moveDirection.dot(left) > 0 : roomLeft > roomRight;
        sideChoice_ = goLeft ? Side::LEFT : Side::RIGHT;
    }
    return threat.angle() + (sideChoice_ == Side::LEFT ? QUARTER_TURN : -QUARTER_TURN);
}

float MovePlanner::roomTowards(Vec2 direction) const {
    const Vec2 end = robot_.position() + direction * robot_.sightRadius;
    const Tile endTile = map().tileCoordForPosition(end);
    const Tile stop = map().getCollidedTilePosition(ownTile(), endTile, false);
    // If nothing stops the line before its last tile, the exact end counts, which gives the full
    // sight radius. Otherwise the room ends at the tile where the line was stopped.
    return robot_.position().distance(stop == endTile ? end : map().positionForTileCoord(stop));
}

void MovePlanner::followWaypoints() {
    std::optional<Vec2> goal = waypointAt(waypointPath_, waypointIndex_);
    if (!goal)
        return stand();

    if (hasArrived(robot_.position(), *goal)) {
        // On the path "AB&", reaching A moves the index to 1; reaching B finds the mark at 2 and
        // goes back to 0. On "AB" there is no letter after B, so the robot stands there.
        const std::size_t next = waypointIndex_ + 1;
        if (next == waypointPath_.size())
            return stand();
        waypointIndex_ = waypointPath_[next] == LOOP_MARK ? 0 : next;
        // If the map lacks the next waypoint, the old goal serves for this one choice; the next
        // call finds no goal and stands.
        goal = waypointAt(waypointPath_, waypointIndex_).value_or(*goal);
    }
    pickPoint(canWalkStraightTo(*goal) ? bearingTo(*goal) : robot_.moveDirection.angle(), USUAL_TRIES);
}

void MovePlanner::followRoute() {
    const std::optional<Vec2> goal = waypointAt(moveData_, 0);
    if (!goal || hasArrived(robot_.position(), *goal))
        return stand();

    // Must come before `corner` is used, since it guarantees at least one point and a valid index.
    planRoute(map().tileCoordForPosition(*goal));
    const auto corner = [&] { return map().positionForTileCoord(pathPoints_[pathIndex_]); };
    // The index stops at the last point, which stays the aim until the goal itself is within
    // arrival distance.
    if (hasArrived(robot_.position(), corner()) && pathIndex_ + 1 < pathPoints_.size())
        ++pathIndex_;
    pickPoint(bearingTo(corner()), USUAL_TRIES);
}

// A route with corners is kept to its end. A beeline is thought over at every choice, since the step's one search may
// have gone to another robot.
void MovePlanner::planRoute(Tile goal) {
    // The goal is not compared with that of the kept route. That works because a new goal comes in
    // through `setMoveMode`, which empties the route.
    if (pathPoints_.size() > 1)
        return;
    pathPoints_.clear();
    pathIndex_ = 0;
    if (!canWalkStraightTo(goal))
        map().findpath(ownTile(), goal, pathPoints_);
    // Either the way is straight or the search gave nothing. The goal becomes the only point, and
    // a route of one point is planned again at the next call.
    if (pathPoints_.empty())
        pathPoints_.push_back(goal);
}

MapManager& MovePlanner::map() {
    return *MapManager::_instance;
}

std::optional<Vec2> MovePlanner::waypointAt(std::string_view letters, std::size_t index) {
    // An index past the end and a letter without a waypoint give the same empty result, so callers
    // need just one test.
    const Waypoint* waypoint = index < letters.size() ? map().findWaypoint(letters[index]) : nullptr;
    return waypoint ? std::optional(waypoint->position()) : std::nullopt;
}

Tile MovePlanner::ownTile() const {
    return map().tileCoordForPosition(robot_.position());
}

bool MovePlanner::canWalkStraightTo(Tile tile) const {
    return map().isLineConnectable(tile, ownTile(), true);
}

bool MovePlanner::canWalkStraightTo(Vec2 point) const {
    return canWalkStraightTo(map().tileCoordForPosition(point));
}

Vec2 MovePlanner::tilesAhead(float angle, float tiles) const {
    // Tiles are measured by their width in every direction: at 32 points a tile, 3 tiles are 96
    // points, on a diagonal too.
    return robot_.position() + Vec2::fromAngle(angle) * (tiles * map().tileSizeInPoints.width);
}

float MovePlanner::bearingTo(Vec2 point) const {
    return (point - robot_.position()).angle();
}

Vec2 MovePlanner::awayFrom(Vec2 point) const {
    return (robot_.position() - point).normalized();
}

} // namespace vq
