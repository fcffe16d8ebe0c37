#pragma once

#include "battle/map/Tile.h"
#include "core/data/LevelDataConfig.h"
#include "engine/base/Geometry.h"

#include <map>
#include <string>
#include <vector>

namespace vq::test {

/// The "robot_id" of each robot type.
enum RobotType { GREEN_CORE = 21, RED_CORE = 22, TURRET = 34, SOLDIER, SCOUT, BASTION, SNIPER, SPIDER, FURY };

/// The properties of a map or of one of its objects.
using MapKeys = std::map<std::string, std::string>;

/// A robot of a test level. Lengths are in points, of which a tile has 64.
struct TestRobot {
    int team = 1;
    /// Its AI program document; for a robot of the player's, the one saved under tag 1.
    std::string program;
    int type = SOLDIER;
    float hp = 20;
    float speed = 100;
    float sight = 300;
    int bulletId = 1;
    float damage = 1;
    float bulletSpeed = 600;
    float interval = 0.5f;
    float range = 0;
    /// In place of the attributes file that the values above give.
    std::string attributes;
    /// More keys of its map object, such as "angle", "npc", "is_target" or "user_control".
    MapKeys keys;
};

/// A level drawn as text, one character a tile: '#' is a wall, '~' a barrier (a gap in the floor), an upper-case letter
/// a waypoint, and anything else floor. Other characters mark places for objects:
///
///     TestLevel({"#####", "#1.A#", "#####"}).robot('1', {.program = walk}).goal(GoalType::REACH_LOCATION)
///
/// Robots are numbered from 1 within their team, in the order they are added.
class TestLevel {
public:
    explicit TestLevel(std::vector<std::string> rows);

    /// These two add one object on every tile that bears the mark.
    TestLevel& robot(char mark, const TestRobot& robot = {});
    TestLevel& object(char mark, const std::string& group, const MapKeys& keys = {});
    TestLevel& robotAt(Tile tile, const TestRobot& robot = {});
    TestLevel& objectAt(Tile tile, const std::string& group, const MapKeys& keys = {});
    /// Gives the next index of the robot's team its files but no place on the map, as a portal needs.
    TestLevel& reserve(const TestRobot& robot);
    /// Adds keys to a waypoint, such as "is_target".
    TestLevel& waypoint(char letter, const MapKeys& keys);

    /// A level that is given no goal runs for ever, unless the player's team dies.
    TestLevel& goal(GoalType type, int param = 0);
    TestLevel& property(const std::string& key, const std::string& value);
    TestLevel& theme(int number) { return property("tile_id", std::to_string(number)); }

    /// The first tile that bears the mark, and its centre.
    [[nodiscard]] Tile tileOf(char mark) const { return tilesOf(mark).at(0); }
    [[nodiscard]] engine::Vec2 pointOf(char mark) const { return centreOf(tileOf(mark)); }

    [[nodiscard]] std::string tmx() const;
    /// Writes the level's files, and the player's programs. Both folders end in '/'.
    void write(const std::string& levelFolder, const std::string& programsFolder) const;

private:
    struct Object {
        Tile tile;
        MapKeys keys;
    };

    [[nodiscard]] std::vector<Tile> tilesOf(char mark) const;
    [[nodiscard]] engine::Vec2 centreOf(Tile tile) const;
    [[nodiscard]] int metaGid(Tile tile) const;
    [[nodiscard]] int floorGid(Tile tile) const;
    [[nodiscard]] std::string layerXml(std::string_view name, int (TestLevel::*gidAt)(Tile) const) const;

    std::vector<std::string> rows_;
    int width_;
    int height_;
    MapKeys properties_{{"tile_id", "1"}};
    int goalCount_ = 0;
    std::map<std::string, std::vector<Object>> groups_;
    std::map<int, std::vector<TestRobot>> teams_;
};

} // namespace vq::test
