#include "battle/robots/RobotSenses.h"

#include "battle/bullets/BaseBullet.h"
#include "battle/map/MapManager.h"
#include "battle/objects/ObjectManager.h"
#include "battle/robots/BaseRobot.h"
#include "engine/base/Random.h"

#include <bit>
#include <cassert>
#include <limits>

using namespace engine;

namespace vq {

namespace {

constexpr float NO_FLOOR = std::numeric_limits<float>::lowest();

/// The first of the robots with the highest score; null when none scores above `floor`.
template <class Score>
const BaseRobot* best(const std::vector<BaseRobot*>& robots, float floor, Score scoreOf) {
    const BaseRobot* winner = nullptr;
    for (const BaseRobot* robot : robots) {
        if (const float score = scoreOf(*robot); score > floor) {
            floor = score;
            winner = robot;
        }
    }
    return winner;
}

} // namespace

// Asked for every robot in sight of every other, so it is defined before those who ask, where the compiler can
// inline it.
TileGrid::NumberedTile RobotSenses::numberedSightTile(const TileGrid& map) const {
    if (const Vec2 position = robot_.position(); tileAt_.map != &map || tileAt_.position != position)
        findSightTile(map, position);
    return tileAt_.tile;
}

void RobotSenses::beginStep(float dt) {
    target_ = nullptr;
    alert.countDown(dt);
    if (!alert.isRunning()) {
        spottedPos_ = NO_POINT;
        alert.forgetPlace();
        robot_.marks.hideAlertMark();
    }
}

void RobotSenses::checkSight() {
    // The friends' places pay only in a crowd, where they spare the alerts most of their work, and the robot that
    // was in one at its last look round is most likely still in it.
    const bool inCrowd = visibleFriends_.size() >= CROWD;
    visibleFriends_.clear();
    visibleEnemies_.clear();
    if (inCrowd)
        checkSightPlacing();
    else
        checkSightUnplaced();
    if (!visibleEnemies_.empty())
        selectTargetEnemy();
}

void RobotSenses::checkSightUnplaced() {
    friendsPlaced_ = false;
    inRange_.clear();
    ObjectManager::_instance->getRobotsInRange(inRange_, robot_.position(), robot_.sightRadius);
    const MapManager& map = *MapManager::_instance;
    const TileGrid::NumberedTile here = numberedSightTile(map);
    for (BaseObject* object : inRange_) {
        BaseRobot* other = asLivingRobot(object);
        if (other && other != &robot_ && map.canSeeNumbered(other->senses.numberedSightTile(map), here))
            (other->team == robot_.team ? visibleFriends_ : visibleEnemies_).push_back(other);
    }
}

void RobotSenses::checkSightPlacing() {
    placedInRange_.clear();
    const ObjectManager& objects = *ObjectManager::_instance;
    objects.getRobotsInRange(placedInRange_, robot_.position(), robot_.sightRadius);
    friendPlaces_ = {};
    friendsPlaced_ = true;
    friendsListing_ = objects.robotListing();

    const MapManager& map = *MapManager::_instance;
    const TileGrid::NumberedTile here = numberedSightTile(map);
    for (const auto [object, place] : placedInRange_) {
        BaseRobot* other = asLivingRobot(object);
        if (!other || other == &robot_ || !map.canSeeNumbered(other->senses.numberedSightTile(map), here))
            continue;
        if (other->team != robot_.team) {
            visibleEnemies_.push_back(other);
            continue;
        }
        // The places rise, so the friends stand in the set in the order of their list.
        if (static_cast<unsigned>(place) < SET_PLACES) {
            friendPlaces_[place / 64] |= std::uint64_t{1} << (place % 64);
            friendAt_[place] = static_cast<std::uint8_t>(visibleFriends_.size());
        } else {
            friendsPlaced_ = false;
        }
        visibleFriends_.push_back(other);
    }
}

void RobotSenses::selectTargetEnemy() {
    const BaseRobot* chosen = chooseEnemy();
    robot_.targetId = chosen ? chosen->objectId : 0;
    if (chosen) {
        target_ = chosen;
        spottedPos_ = chosen->position();
    }
    raiseAlert();
}

const BaseRobot* RobotSenses::chooseEnemy() const {
    const auto farness = [&](const BaseRobot& enemy) { return (enemy.position() - robot_.position()).lengthSquared(); };
    const auto nearness = [&](const BaseRobot& enemy) { return -farness(enemy); };
    switch (targetType_) {
    case TargetType::NEAREST: return best(visibleEnemies_, NO_FLOOR, nearness);
    case TargetType::FARTHEST: return best(visibleEnemies_, 0, farness);
    case TargetType::LOWEST_DURABILITY:
        return best(visibleEnemies_, NO_FLOOR, [](const BaseRobot& enemy) { return -enemy.hp; });
    case TargetType::HIGHEST_DURABILITY:
        return best(visibleEnemies_, 0, [](const BaseRobot& enemy) { return enemy.hp; });
    case TargetType::SPECIAL_TARGET: {
        const auto marked =
            std::ranges::find_if(visibleEnemies_.rbegin(), visibleEnemies_.rend(), &BaseRobot::isTarget);
        return marked != visibleEnemies_.rend() ? *marked : best(visibleEnemies_, NO_FLOOR, nearness);
    }
    }
    return target_;
}

void RobotSenses::setTargetType(TargetType type) {
    if (std::exchange(targetType_, type) != type)
        selectTargetEnemy();
}

void RobotSenses::noticeHit(Vec2 direction, const BaseObject* source) {
    if (!target_ && MapManager::_instance)
        spottedPos_ = guessShooterPosition(direction, source);
    raiseAlert();
}

Vec2 RobotSenses::guessShooterPosition(Vec2 direction, const BaseObject* source) const {
    const MapManager& map = *MapManager::_instance;
    if (source && source->kind == OBJECT_BULLET) {
        const Vec2 shooter = static_cast<const BaseBullet*>(source)->sourcePoint;
        if (map.isValidMovement(&robot_, shooter, true))
            return map.positionForTileCoord(map.tileCoordForPosition(shooter));
    }
    const Vec2 position = robot_.position();
    const Tile farBack = map.tileCoordForPosition(position - direction * 2 * robot_.sightRadius);
    return map.positionForTileCoord(map.getCollidedTilePosition(map.tileCoordForPosition(position), farBack, false));
}

void RobotSenses::raiseAlert() {
    setAlert(spottedPos_, sharedRandom().between(1, Random::MAX));
}

// These two are called for every robot that an alert reaches, so they are defined before the caller, where the
// compiler can inline them.
RobotSenses::Passing RobotSenses::startPassing(Spread& spread) {
    if (friendsPlaced_) {
        for (Spread::Reached& reached : spread.reached) {
            if (!reached.used)
                reached = {.used = true, .listing = friendsListing_};
            if (reached.listing == friendsListing_)
                return {.senses = this, .reached = &reached.places, .next = 0};
        }
    }
    return {.senses = this, .reached = nullptr, .next = 0};
}

BaseRobot* RobotSenses::nextMate(Passing& passing, int alertId) const {
    // Most mates have the alert already; asking here spares a crowd the work.
    if (!passing.reached) {
        while (passing.next < visibleFriends_.size()) {
            if (BaseRobot* mate = visibleFriends_[passing.next++]; mate->senses.alert.lastAlertId() != alertId)
                return mate;
        }
        return nullptr;
    }
    // Without the set, a crowd's alert would ask each mate of each robot that it reaches whether it has it.
    PlaceSet& reached = *passing.reached;
    for (; passing.next < friendPlaces_.size(); ++passing.next) {
        for (std::uint64_t waiting = friendPlaces_[passing.next] & ~reached[passing.next]; waiting != 0;
             waiting &= waiting - 1) {
            const int bit = std::countr_zero(waiting);
            // The mate takes the alert, if it has not already, before anyone else can ask.
            reached[passing.next] |= std::uint64_t{1} << bit;
            if (BaseRobot* mate = visibleFriends_[friendAt_[passing.next * 64 + bit]];
                mate->senses.alert.lastAlertId() != alertId)
                return mate;
        }
    }
    return nullptr;
}

void RobotSenses::setAlert(Vec2 place, int alertId) {
    // Only living team-mates are in sight lists, so once as many as there are have taken the alert, all have.
    const ObjectManager* objects = ObjectManager::_instance;
    Spread spread{.unreached = objects ? objects->livingRobotCount(robot_.team) : ObjectManager::UNCOUNTED};
    if (alertId == alert.lastAlertId() || !takeInSpread(place, alertId, spread))
        return;
    // Depth first: each robot that takes the alert passes it on to a friend, which passes it on in turn before the
    // first asks its next friend. A robot takes it once, so no more robots than a battle holds are on their way.
    std::array<Passing, ObjectManager::MAX_ROBOTS> passing;
    std::size_t depth = 0;
    passing[depth++] = startPassing(spread);
    while (depth > 0) {
        Passing& top = passing[depth - 1];
        BaseRobot* mate = top.senses->nextMate(top, alertId);
        if (!mate) {
            --depth;
            continue;
        }
        RobotSenses& senses = mate->senses;
        if (!senses.takeInSpread(top.senses->alert.alertPos(), alertId, spread))
            return;
        assert(depth < passing.size());
        passing[depth++] = senses.startPassing(spread);
    }
}

bool RobotSenses::takeInSpread(Vec2 place, int alertId, Spread& spread) {
    if (!alert.isRunning())
        robot_.marks.showAlertMark();
    alert.take(place, alertId, robot_.position());
    return --spread.unreached != 0;
}

void RobotSenses::forgetReachedPlaces() {
    if (target_)
        return;
    if (hasArrived(robot_.position(), spottedPos_))
        spottedPos_ = NO_POINT;
    if (hasArrived(robot_.position(), alert.alertPos()))
        alert.forgetPlace();
}

void RobotSenses::forget(const BaseRobot& other) {
    const auto isGone = [&](const BaseRobot* seen) { return seen == &other || &other == &robot_; };
    std::erase_if(visibleFriends_, isGone);
    std::erase_if(visibleEnemies_, isGone);
    friendsPlaced_ = false;
}

void RobotSenses::findSightTile(const TileGrid& map, Vec2 position) const {
    tileAt_ = {.map = &map, .position = position, .tile = map.numbered(map.tileCoordForPosition(position))};
}

Vec2 RobotSenses::getLastSpottedPos() const {
    const bool trustsOwnEyes = isSet(spottedPos_) && (target_ || !isSet(alert.alertPos()));
    return trustsOwnEyes ? spottedPos_ : alert.alertPos();
}

} // namespace vq
