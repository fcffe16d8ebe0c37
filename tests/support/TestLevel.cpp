/*
 * Builds a level from rows of text and writes it as a Tiled map with the attribute and program
 * files of its robots. The builder calls only collect objects, properties and robots; `tmx` and
 * `write` turn these into text. A placed robot is kept twice, as a map object in `groups_` and as
 * its data in `teams_`, and the two must agree on its index.
 */
#include "support/TestLevel.h"

#include "core/data/RobotIdentity.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"

#include <fmt/format.h>

using namespace engine;

namespace vq::test {
namespace {

constexpr int TILE_SIZE = 64;
constexpr int A_VERY_LONG_TIME = 1000000;

bool isWaypointLetter(char mark) {
    return mark >= 'A' && mark <= 'Z';
}

std::string propertiesXml(const MapKeys& keys) {
    std::string xml = "<properties>";
    for (const auto& [key, value] : keys)
        xml += fmt::format(R"(<property name="{}" value="{}"/>)", key, value);
    return xml + "</properties>";
}

// Attributes given as text win over the single values. A speed of 100 points is written as 10.
std::string attributesOf(const TestRobot& robot) {
    if (!robot.attributes.empty())
        return robot.attributes;
    // The file gives speeds and sight in tens of points.
    return fmt::format(R"({{"hp":{},"spd":{},"pct":{},)"
                       R"("ptns":[{{"bullet_id":{},"damage":{},"speed":{},"interval":{},"range":{}}}]}})",
                       robot.hp, robot.speed / 10, robot.sight / 10, robot.bulletId, robot.damage,
                       robot.bulletSpeed / 10, robot.interval, robot.range);
}

} // namespace

// The first row sets the width, so no row may be shorter. Each upper-case letter in the drawing
// becomes a waypoint named after it.
TestLevel::TestLevel(std::vector<std::string> rows)
    : rows_(std::move(rows)), width_(static_cast<int>(rows_.at(0).size())), height_(static_cast<int>(rows_.size())) {
    for (char letter = 'A'; isWaypointLetter(letter); ++letter)
        object(letter, "waypoint", {{"name", {letter}}});
    // `goalCount_` stays 0 here, so the first call of `goal` replaces this pair instead of adding
    // to it.
    property("goal_1_id", std::to_string(static_cast<int>(GoalType::HOLD_FOR_TIME)));
    property("goal_1_param", std::to_string(A_VERY_LONG_TIME));
}

TestLevel& TestLevel::robot(char mark, const TestRobot& robot) {
    for (const Tile tile : tilesOf(mark))
        robotAt(tile, robot);
    return *this;
}

// `reserve` has to come first: the size of the team after it is the new robot's index, 1 for the
// first. `insert` leaves keys alone that the robot already brings, so a test can set its own
// "index" or "robot_id".
TestLevel& TestLevel::robotAt(Tile tile, const TestRobot& robot) {
    reserve(robot);
    MapKeys keys = robot.keys;
    keys.insert({{"group_id", std::to_string(robot.team)},
                 {"index", std::to_string(teams_[robot.team].size())},
                 {"robot_id", std::to_string(robot.type)}});
    return objectAt(tile, "robot_zero", keys);
}

TestLevel& TestLevel::reserve(const TestRobot& robot) {
    teams_[robot.team].push_back(robot);
    return *this;
}

TestLevel& TestLevel::object(char mark, const std::string& group, const MapKeys& keys) {
    for (const Tile tile : tilesOf(mark))
        objectAt(tile, group, keys);
    return *this;
}

TestLevel& TestLevel::objectAt(Tile tile, const std::string& group, const MapKeys& keys) {
    groups_[group].push_back({tile, keys});
    return *this;
}

// Only the waypoint on the first tile with the letter is changed, and `insert` keeps its "name" as
// it is.
TestLevel& TestLevel::waypoint(char letter, const MapKeys& keys) {
    for (Object& object : groups_["waypoint"])
        if (object.tile == tileOf(letter))
            object.keys.insert(keys.begin(), keys.end());
    return *this;
}

TestLevel& TestLevel::goal(GoalType type, int param) {
    ++goalCount_;
    property(fmt::format("goal_{}_id", goalCount_), std::to_string(static_cast<int>(type)));
    return property(fmt::format("goal_{}_param", goalCount_), std::to_string(param));
}

TestLevel& TestLevel::property(const std::string& key, const std::string& value) {
    properties_[key] = value;
    return *this;
}

std::vector<Tile> TestLevel::tilesOf(char mark) const {
    std::vector<Tile> tiles;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (rows_[y].at(x) == mark)
                tiles.push_back({x, y});
    return tiles;
}

// Rows count from the top, points from the bottom. In a level 5 tiles high, tile {1, 1} has its
// centre at {96, 224}.
Vec2 TestLevel::centreOf(Tile tile) const {
    return Vec2{tile.x + 0.5f, height_ - tile.y - 0.5f} * TILE_SIZE;
}

int TestLevel::metaGid(Tile tile) const {
    const char mark = rows_[tile.y][tile.x];
    return mark == '#' ? META_WALL : mark == '~' ? META_BARRIER : META_FREE;
}

int TestLevel::floorGid(Tile tile) const {
    if (isWaypointLetter(rows_[tile.y][tile.x]))
        return GID_WAYPOINT_PAD;
    // The remainder lies in 0 to 10, so only 8, 9 and 10 lead away from the first floor tile, by
    // 1, 2 and 3: tile {3, 0} has 21 % 11 = 10 and is moved on by 3.
    if (metaGid(tile) == META_FREE)
        return GID_FIRST_FLOOR + std::max(0, (tile.x * 7 + tile.y * tile.y + tile.x * tile.y) % 11 - 7);
    // A wall or barrier with floor right above it in the drawing shows a front; the others get 0,
    // the empty tile.
    const bool belowFloor = tile.y > 0 && metaGid(tile + Tile{0, -1}) == META_FREE;
    return belowFloor ? GID_FIRST_FRONT + tile.x % 8 : 0;
}

std::string TestLevel::layerXml(std::string_view name, int (TestLevel::*gidAt)(Tile) const) const {
    std::vector<int> gids;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            gids.push_back((this->*gidAt)({x, y}));
    return fmt::format(R"(<layer name="{}" width="{}" height="{}"><data encoding="csv">{}</data></layer>)", name,
                       width_, height_, fmt::join(gids, ","));
}

std::string TestLevel::tmx() const {
    std::string xml =
        fmt::format(R"(<map orientation="orthogonal" width="{}" height="{}" tilewidth="{}" tileheight="{}">)", width_,
                    height_, TILE_SIZE, TILE_SIZE);
    xml += propertiesXml(properties_);
    const int theme = leadingInt(properties_.at("tile_id"));
    xml += fmt::format(R"(<tileset firstgid="1" source="theme_{}.tsx"/>)", std::clamp(theme, 1, THEME_COUNT));
    xml += layerXml("tile", &TestLevel::floorGid) + layerXml("meta", &TestLevel::metaGid);
    for (const auto& [group, objects] : groups_) {
        xml += fmt::format(R"(<objectgroup name="{}">)", group);
        // Here y runs down from the top as in the drawing, unlike in `centreOf`.
        for (const auto& [tile, keys] : objects)
            xml += fmt::format(R"(<object x="{}" y="{}">{}<point/></object>)", (tile.x + 0.5) * TILE_SIZE,
                               (tile.y + 0.5) * TILE_SIZE, propertiesXml(keys));
        xml += "</objectgroup>";
    }
    return xml + "</map>";
}

// Counts each team from 1 in the order of adding, which is how `robotAt` set "index". A robot that
// was only reserved gets its files too and takes up a number.
void TestLevel::write(const std::string& levelFolder, const std::string& programsFolder) const {
    files::write(levelFolder + "map.tmx", tmx());
    for (const auto& [team, robots] : teams_) {
        int index = 0;
        for (const TestRobot& robot : robots) {
            const std::string folder = fmt::format("group_{}/robot_{}/", team, ++index);
            files::write(levelFolder + folder + "attributes.json", attributesOf(robot));
            if (robot.program.empty())
                continue;
            files::write(levelFolder + folder + "ai.json", robot.program);
            if (team == TEAM_PLAYER)
                files::write(programsFolder + folder + "ai_1.json", robot.program);
        }
    }
}

} // namespace vq::test
