/*
 * Gives a robot a program of one walk chip and judges the movement mode by the path it takes.
 * walker() makes the robot and hall() the usual room, while track() steps the battle, records each
 * position and checks on the way that the robot stands on free ground inside the map. farthest()
 * and visits() boil such a path down to a distance or a string of letters. The level is often kept
 * beside the game, because it turns the letters of the map into points and tiles.
 */
#include "Arena.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace vq::test {
namespace {

using enum MoveMode;

// The speed is 200 points a second, so half a second of free walking makes 100 points. The tests'
// distances rest on this.
TestRobot walker(MoveMode mode, const std::string& data = {}) {
    return {.program = program({{walk(mode, data)}}), .speed = 200};
}

/// A room of 17 by 9 tiles with the player's robot in the middle and a place for an enemy 4 tiles to its right.
TestLevel hall(const TestRobot& player) {
    std::vector<std::string> rows(11, "#.................#");
    rows.front() = rows.back() = "###################";
    // The '2' is only a place until a test assigns a robot to it.
    rows[5] = "#........1...2....#";
    return TestLevel(rows).robot('1', player);
}

/// The player's robot's position after each step. It must never be where no robot can stand.
std::vector<Vec2> track(Arena& game, double seconds) {
    std::vector<Vec2> points;
    // A battle has 60 steps a second, so half a second gives 30 points.
    for (int step = 0; step < seconds * 60; ++step) {
        game.step();
        const Vec2 point = points.emplace_back(game.player().position());
        EXPECT_TRUE(MapManager::_instance->isFree(point, false) && !MapManager::_instance->isOutOfMap(point));
    }
    return points;
}

float farthest(const std::vector<Vec2>& points, Vec2 from) {
    // The path must hold at least one point, since the maximum of an empty range is undefined.
    return from.distance(std::ranges::max(points, {}, [&](Vec2 point) { return from.distance(point); }));
}

/// The letters of the waypoints that the robot comes to, in order.
std::string visits(const TestLevel& level, const std::vector<Vec2>& points, std::string_view letters) {
    std::string visited;
    for (const Vec2 point : points) {
        for (const char letter : letters) {
            // A robot stays within reach of a waypoint for several steps, so a letter is added
            // only when it is not already the last one. Coming back to the same waypoint with no
            // other between does not show.
            if (hasArrived(point, level.pointOf(letter)) && !visited.ends_with(letter))
                visited += letter;
        }
    }
    return visited;
}

TEST(RobotMovement, StaysPutWithNothingToGoBy) {
    // Each of these lacks something: an enemy to trace or retreat from, a waypoint at all, or one
    // that is on the map ("Q"). The "&" alone asks for a loop with no waypoints in it.
    for (const TestRobot& robot :
         {walker(STAND), walker(TRACE), walker(RETREAT), walker(WAYPOINT), walker(WAYPOINT, "Q"), walker(WAYPOINT, "&"),
          walker(PATHFINDING), walker(PATHFINDING, "Q")}) {
        const TestLevel level = hall(robot);
        Arena game(level);
        EXPECT_EQ(farthest(track(game, 0.5), level.pointOf('1')), 0) << robot.program;
        EXPECT_EQ(game.player().movement.currentTile(), level.tileOf('1'));
    }
}

TEST(RobotMovement, ExploreKeepsItsHeadingAtItsSpeedAndTurnsAtWalls) {
    const TestLevel level = hall(walker(EXPLORE));
    Arena game(level);
    // The wall is 544 points to the right of the start, so the first second is a straight run of
    // 200.
    EXPECT_NEAR(track(game, 1).back().distance(level.pointOf('1') + Vec2{200, 0}), 0, 0.1);
    const std::vector<Vec2> later = track(game, 20);
    EXPECT_LT(std::ranges::min(later, {}, &Vec2::x).x, level.pointOf('1').x);
}

TEST(RobotMovement, WanderGoesEveryWayAndPatrolKeepsNearItsOrigin) {
    {
        Arena game(hall(walker(WANDER)));
        std::set<std::pair<bool, bool>> quadrants;
        for (int i = 0; i < 40; ++i) {
            track(game, 0.25);
            // The signs of the heading's two parts name its quadrant. Forty samples over ten
            // seconds must have found all four.
            quadrants.emplace(game.player().moveDirection.x > 0, game.player().moveDirection.y > 0);
        }
        EXPECT_EQ(quadrants.size(), 4u);
    }
    const TestLevel level = hall(walker(PATROL));
    Arena game(level);
    const float reach = farthest(track(game, 20), level.pointOf('1'));
    // Patrol may pass 150 points from its origin, but by less than one tile.
    EXPECT_GT(reach, 150);
    EXPECT_LT(reach, 150 + 64);
}

TEST(RobotMovement, FightingModesGoTowardsAwayAndAcross) {
    // Half a second at 200 is 100 points. Sidestepping may go up or down, so only the size of its
    // movement across counts.
    for (const auto& [mode, along, across] : {std::tuple{TRACE, 100, 0}, {RETREAT, -100, 0}, {SIDESTEP, 0, 100}}) {
        SCOPED_TRACE(numberOf(mode));
        const TestLevel level = hall(walker(mode)).robot('2', {.team = 2});
        Arena game(level);
        const Vec2 moved = track(game, 0.5).back() - level.pointOf('1');
        EXPECT_NEAR(moved.x, along, 20);
        EXPECT_NEAR(std::abs(moved.y), across, 20);
    }
}

TEST(RobotMovement, TraceRunsOnPastWhereTheEnemyWasUntilTheAlertEnds) {
    const TestLevel level = hall(walker(TRACE)).robot('2', {.team = 2});
    Arena game(level);
    // The alert lasts 3 seconds beyond the enemy's death, which at 150 makes about 450 points.
    // That is more than the 256 + 128 asked for below and still short of the wall at 544, which a
    // speed of 200 would reach.
    game.player().speed = 150;
    game.step();
    game.enemy().dead();
    const Vec2 end = track(game, 3.5).back();
    EXPECT_GT(end.x, level.pointOf('2').x + 128);
    EXPECT_EQ(track(game, 1).back(), end);
}

TEST(RobotMovement, SidestepTakesTheRoomierSideAndTurnsBeforeTheWall) {
    std::vector<std::string> rows(8, "#..................#");
    rows.front() = rows.back() = "####################";
    rows[2] = "#.1..............2.#";
    TestRobot dodger = walker(SIDESTEP);
    // The enemy is 15 tiles off, 960 points, so sight has to reach beyond that.
    dodger.sight = 1200;
    Arena game(TestLevel(rows).robot('1', dodger).robot('2', {.team = 2}));
    game.step();
    // One free row lies above the robot and four below, so the roomier side is down, where y
    // falls.
    EXPECT_LT(game.player().moveDirection.y, -0.9);
    EXPECT_TRUE(game.waitUntil([&] { return game.player().moveDirection.y > 0.3; }, 2));
    // The bottom wall fills y up to 64, and the robot must have turned before it came within 16
    // points of that.
    EXPECT_GT(game.player().position().y, 64 + 16);
}

TEST(RobotMovement, WaypointPathEndsOrLoopsAndSurvivesAPause) {
    // A path that ends in "&" starts again from its first waypoint, and one without it ends at its
    // last. level("") is the same map, used to look up the letters.
    const auto level = [](const std::string& path) {
        return TestLevel({"########", "#1.A...#", "#......#", "#.C...B#", "########"})
            .robot('1', walker(WAYPOINT, path));
    };
    {
        Arena game(level("ABC&"));
        EXPECT_EQ(visits(level(""), track(game, 8), "ABC").substr(0, 6), "ABCABC");
    }
    Arena game(level("ABC"));
    EXPECT_EQ(visits(level(""), track(game, 1), "ABC"), "A");
    game.player().loadAI(program({{walk(STAND)}}));
    game.wait(0.5);
    // The first second takes the robot past A, 128 points off, but not to B, 231 further on. Given
    // the same path again after the pause, it must go on to B and not return to A.
    game.player().loadAI(program({{walk(WAYPOINT, "ABC")}}));
    EXPECT_EQ(visits(level(""), track(game, 6), "ABC"), "BC");
    EXPECT_EQ(game.player().model->animState, ANIM_IDLE);
}

TEST(RobotMovement, PathfindingBringsSeveralRobotsThroughAMaze) {
    // Walls at the fourth and seventh columns leave a gap at the bottom and one at the top. A also
    // lies behind barriers that have to be passed from below, so a straight line leads neither
    // robot home.
    const auto level = TestLevel({"#############", "#1..#.....~A#", "#...#..#..~.#", "#2..#..#..~.#", "#......#....#",
                                  "#......#...B#", "#############"})
                           .robot('1', walker(PATHFINDING, "A"))
                           .robot('2', walker(PATHFINDING, "B"));
    Arena game(level);
    EXPECT_TRUE(hasArrived(track(game, 20).back(), level.pointOf('A')));
    EXPECT_TRUE(hasArrived(game.player(2).position(), level.pointOf('B')));
}

TEST(RobotMovement, TouchingRobotsPushApart) {
    Arena game(hall(walker(TRACE)).robot('2', walker(TRACE)));
    // With no enemy to trace neither robot walks by itself, so pushing alone must bring them from
    // 10 points to more than their two radii of 32.
    game.player(2).setPosition(game.player().position() + Vec2{10, 0});
    game.player(2).moveDirection = {-1, 0};
    game.wait(2);
    EXPECT_GT(game.player(2).position().x - game.player().position().x, 64);
}

TEST(RobotMovement, SlidesAlongAWallThatIsInTheWay) {
    TestRobot robot = walker(EXPLORE);
    robot.keys = {{"angle", "45"}};
    const TestLevel level = hall(robot);
    Arena game(level);
    game.step();
    EXPECT_FALSE(game.player().movement.isNearWall());
    MapManager::_instance->setTileWall(level.tileOf('1') + Tile{1, 0});
    EXPECT_TRUE(game.player().movement.isNearWall());

    // The new wall starts 32 points right of the tile's centre, which leaves a tenth of a point.
    // Heading 45 degrees up and to the right, the robot must lose the sideways part of its step
    // and keep the upward one.
    const Vec2 beside = level.pointOf('1') + Vec2{31.9f, -10};
    game.player().setPosition(beside);
    game.step();
    EXPECT_TRUE(game.player().movement.isStuck());
    EXPECT_EQ(game.player().position().x, beside.x);
    EXPECT_GT(game.player().position().y, beside.y);
}

TEST(RobotMovement, NeverLeavesAMapWithoutBorderNorDriftsWhenNoWayIsFree) {
    {
        TestRobot sprinter = walker(WANDER);
        // At 9000 a step is 150 points, more than two tiles, on a map with no walls to stop it.
        // The checks inside track() are the whole test here.
        sprinter.speed = 9000;
        Arena game(TestLevel({".....", ".....", "..1..", ".....", "....."}).robot('1', sprinter));
        track(game, 5);
    }
    const auto level = TestLevel({".1."}).robot('1', walker(EXPLORE));
    Arena game(level);
    EXPECT_EQ(farthest(track(game, 1), level.pointOf('1')), 0);
}

} // namespace
} // namespace vq::test
