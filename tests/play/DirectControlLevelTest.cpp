/*
 * Starts battles on one level, drives the robot with recorded stick input and checks the outcome,
 * the robot's position or its aim. A recording is text whose lines give a time, a walking angle
 * and a firing angle, with a dash for none. The last test needs no battle, since bad text already
 * fails on construction.
 */
#include "battle/map/MapManager.h"
#include "battle/robots/BaseRobot.h"
#include "engine/base/Random.h"
#include "engine/scene/FrameDriver.h"
#include "support/BattleDriver.h"
#include "support/HudTouches.h"
#include "support/StickRecording.h"

#include <gtest/gtest.h>

using namespace engine;

namespace vq::test {
namespace {

constexpr int LEVEL = 20;
constexpr unsigned SEEDS = 20;
constexpr double LONGEST_BATTLE = 120;

void startLevel(BattleDriver& game, unsigned seed = 1) {
    enterCampaignLevel(game, LEVEL);
    // Set after the level is entered, so that random numbers drawn while entering cannot shift the
    // battle's own.
    fixRandomSeed(seed);
    game.tap("button_play");
}

TEST(DirectControlLevel, isWonByTheRecordedInputWithEverySeed) {
    const auto recording = StickRecording::load(sourcePath("content/levels/level_20/solution/input.txt"));
    BattleDriver game;
    for (unsigned seed = 1; seed <= SEEDS; ++seed) {
        startLevel(game, seed);
        EXPECT_EQ(recording.play(game, LONGEST_BATTLE), BATTLE_WON) << "seed " << seed;
    }
}

TEST(DirectControlLevel, isNotWonByWalkingAheadWithTheTriggerHeld) {
    BattleDriver game;
    startLevel(game);
    EXPECT_NE(StickRecording("0 0 0").play(game, LONGEST_BATTLE), BATTLE_WON);
}

TEST(DirectControlLevel, letsTheRobotWalkOneWayAndFireAnother) {
    BattleDriver game;
    startLevel(game);
    const BaseRobot& robot = game.robot(TEAM_PLAYER);
    const Vec2 start = robot.position();
    Vec2 aim;
    // Firing is over by the time play returns, so the aim is noted at each step spent attacking
    // and the last one kept.
    const Connection watcher = EVENT_STEP.listen([&](float) {
        if (robot.attackMode == AttackMode::NORMAL_ATTACK)
            aim = robot.aimDirection;
    });

    StickRecording("0 0 90  # east, firing north\n1 - -").play(game, 2);

    // The stick is released after one second, so the distance walked is the speed itself: at 100,
    // 90 to 110 passes.
    EXPECT_NEAR(robot.position().x - start.x, robot.speed, robot.speed / 10);
    EXPECT_NEAR(robot.position().y, start.y, 1);
    EXPECT_NEAR(aim.y, 1, 0.01);
}

TEST(DirectControlLevel, walksWestFromTheRepairStationIntoTheLowerCorridorFromEitherOfItsRows) {
    // Off the middle of a row, as a robot steered there by hand stands.
    const Vec2 offCentre{0, -20};
    for (const int row : {12, 13}) {
        BattleDriver game;
        startLevel(game);
        const MapManager& map = *MapManager::_instance;
        BaseRobot& robot = game.robot(TEAM_PLAYER);
        robot.setPosition(map.positionForTileCoord({31, row}) + offCentre);

        StickRecording("0 180 -").play(game, 3);

        EXPECT_LT(robot.position().x, map.positionForTileCoord({27, row}).x) << "row " << row;
    }
}

// One fault each: a field missing, a field too many, a time and then an angle that is no number,
// and times running backwards.
TEST(StickRecording, refusesWhatItCannotPlay) {
    for (const char* text : {"0 90", "0 90 - 5", "soon 90 -", "0 left -", "2 - -\n1 - -"})
        EXPECT_THROW(StickRecording{text}, std::runtime_error) << text;
}

} // namespace
} // namespace vq::test
