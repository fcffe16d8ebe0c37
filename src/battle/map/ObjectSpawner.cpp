/*
 * Turns the object groups of the map file into battle objects. `spawnMapObjects` goes through the
 * `GROUPS` table, and `spawn` finds the tile, has the group's function make the object, then gives
 * it team, target mark and position and registers it. After the last group, the stored programs
 * are fitted to the level and the robots without room are reported in one message. The object
 * registry must exist by then, whereas the battle layer may be absent.
 */
#include "battle/map/ObjectSpawner.h"

#include "battle/BattleLayer.h"
#include "battle/map/MapManager.h"
#include "battle/objects/ObjectManager.h"
#include "battle/objects/Obstacle.h"
#include "battle/objects/Portal.h"
#include "battle/objects/RepairStation.h"
#include "battle/objects/Waypoint.h"
#include "battle/program/LevelFit.h"
#include "battle/robots/RobotZero.h"
#include "core/DataManager.h"
#include "engine/base/Report.h"
#include "engine/tilemap/TileMap.h"

#include <fmt/format.h>

namespace vq {

using namespace engine;

namespace {

/// One object of the map file.
struct Entry {
    MapManager& map;
    const Properties& keys;
    Tile tile;
    /// Robots beyond what a battle holds, reported together at the end: a map may bring thousands.
    int& robotsWithoutRoom;

    [[nodiscard]] int team() const { return keys.asInt("group_id"); }
    [[nodiscard]] bool isTarget() const { return keys.asInt("is_target") != 0; }

    void report(std::string_view reason) const {
        reportProblem(fmt::format("map.tmx, the object at tile {}, {}", tile.x, tile.y), reason);
    }
};

BaseObject* makeWall(const Entry& entry) {
    // Blocks the tile in the grid as well, so that the obstacle stops movement and sight even
    // where the meta layer has no wall.
    entry.map.setTileWall(entry.tile);
    return Obstacle::create(entry.keys.asInt("type"));
}

BaseObject* makeRobot(const Entry& entry) {
    // Asked before anything is created, so a crowded map costs no more than a count for each robot
    // too many.
    if (!ObjectManager::_instance->hasRoomForRobot()) {
        ++entry.robotsWithoutRoom;
        return nullptr;
    }
    const Properties& keys = entry.keys;
    BaseRobot* robot =
        RobotZero::create(keys.asInt("robot_id"), entry.team(), keys.asInt("index"), keys.asInt("npc") > 0);
    if (!robot) {
        entry.report("has an unknown robot_id and is left out");
        return nullptr;
    }
    // At this point the robot has no position yet and is not registered; `spawn` does both after
    // this function returns.
    if (entry.isTarget() && BattleLayer::_instance)
        BattleLayer::_instance->addTarget(robot);
    robot->face(Vec2::fromAngle(toRadians(keys.asFloat("angle"))));
    // An `hp` of 0 or less leaves the robot with the value it was created with.
    if (const float hp = keys.asFloat("hp"); hp > 0)
        robot->setHp(hp);
    // One robot at most gets manual control. The exchange returns the old flag: false for the
    // first robot that asks, which makes `manualControl` true, and true for later ones, which get
    // false. This relies on `applyLevelRules` having cleared the flag.
    if (keys.asInt("user_control") > 0)
        robot->manualControl = !std::exchange(DataManager::getInstance()->userControlMap, true);
    return robot;
}

BaseObject* makeWaypoint(const Entry& entry) {
    const std::string& name = entry.keys.asString("name");
    // A waypoint is known by a single character; an empty or longer name is skipped without a
    // report.
    if (name.size() != 1)
        return nullptr;
    // The cast keeps characters beyond ASCII from reaching `toupper` as negative numbers, for
    // which it is undefined. A name "b" becomes 66, the letter B.
    const int letter = std::toupper(static_cast<unsigned char>(name.front()));
    Waypoint* waypoint = Waypoint::create(letter);
    // A hidden waypoint is left out of `visibleWaypoints`, but `findWaypoint` still returns it.
    waypoint->setVisible(entry.keys.asInt("type") == 0);
    // With two waypoints of one letter the later one takes the entry, though the earlier one stays
    // registered as an object.
    entry.map.waypoints[letter] = waypoint;
    return waypoint;
}

BaseObject* makeRepairStation(const Entry& entry) {
    RepairStation* station = RepairStation::create(entry.team());
    station->setRange(entry.keys.asFloat("range"));
    station->repairRate = static_cast<float>(entry.keys.asInt("rps"));
    return station;
}

BaseObject* makePortal(const Entry& entry) {
    const Properties& keys = entry.keys;
    Portal* portal = Portal::create(entry.team());
    portal->loopSequence = keys.asInt("is_loop") > 0;
    portal->spawnVector = {static_cast<float>(keys.asInt("spawn_pos_x")),
                           static_cast<float>(keys.asInt("spawn_pos_y"))};
    portal->setSequence(keys.asString("sequence"));
    return portal;
}

struct Group {
    std::string_view name;
    // Returns null to leave the entry out; `spawn` then adds nothing and reports nothing, so a
    // function that wants a message must report it itself.
    BaseObject* (*make)(const Entry&);
};

/// The order decides the objects' ids.
constexpr Group GROUPS[] = {
    {"wall", makeWall},         {"robot_zero", makeRobot},
    {"waypoint", makeWaypoint}, {"repair_station", makeRepairStation},
    {"portal", makePortal},
};

/// The waypoints come after the robots, and which of them are shown decides what a player's program may name.
void fitProgramsToLevel() {
    const DataManager& data = *DataManager::getInstance();
    for (BaseRobot* robot : ObjectManager::_instance->robots()) {
        // Robots that belong to the level keep their programs as they are.
        if (robot->identity().isLevelOwned())
            continue;
        const std::string stored = data.getRobotAIData(robot->identity());
        // A program is loaded again only when fitting has changed its text.
        if (std::string fitted = fitToLevel(stored); fitted != stored)
            robot->loadAI(fitted);
    }
}

void spawn(MapManager& map, const Group& group, const Properties& keys, int& robotsWithoutRoom) {
    // The point serves just to find the tile: with tiles 64 points wide, an x of 70 gives column
    // 1, and the object later stands at 96.
    const Entry entry{map, keys, map.tileCoordForPosition({keys.asFloat("x"), keys.asFloat("y")}), robotsWithoutRoom};
    if (!map.isValidTileCoord(entry.tile)) {
        entry.report("lies outside the map and is left out");
        return;
    }
    BaseObject* object = group.make(entry);
    if (!object)
        return;
    object->team = entry.team();
    object->setIsTarget(entry.isTarget());
    // Team and position are set before the registry receives the object.
    object->setPosition(map.positionForTileCoord(entry.tile));
    ObjectManager::_instance->addObject(object);
}

} // namespace

void spawnMapObjects(MapManager& map) {
    int robotsWithoutRoom = 0;
    for (const Group& group : GROUPS)
        for (const Properties& keys : map.tileMap->objects(group.name))
            spawn(map, group, keys, robotsWithoutRoom);
    fitProgramsToLevel();
    if (robotsWithoutRoom > 0)
        reportProblem("map.tmx", fmt::format("{} robots are left out, since a battle holds at most {}",
                                             robotsWithoutRoom, ObjectManager::MAX_ROBOTS));
}

} // namespace vq
