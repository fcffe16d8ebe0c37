/*
 * Plays a first session from the intro to a finished battle, then relaunches and checks that the
 * unlocked level, the accepted policy and the robot's program were kept. The steps build on one
 * another, so a screen that fails to appear ends the test at once.
 */
#include "battle/BattleLayer.h"
#include "core/DataManager.h"
#include "frontend/map/LevelButton.h"
#include "frontend/movies/IntroScene.h"
#include "frontend/movies/OpeningMovieScene.h"
#include "support/Campaign.h"
#include "support/EditorDriver.h"
#include "support/HudTouches.h"
#include "support/TestProgram.h"
#include "ui/privacy/DialogPrivacyPolicy.h"

#include <gtest/gtest.h>

using namespace engine;

namespace vq::test {
namespace {

/// Somebody who starts the game on an empty save folder, and only ever touches the screen.
class NewPlayer : public testing::Test {
protected:
    // Calls waitForScene even after a timeout; the result tells only whether the screen came
    // within the given seconds.
    template <class Screen>
    [[nodiscard]] bool reaches(double seconds) {
        const bool reached = game.waitUntil([this] { return game.shown<Screen>() != nullptr; }, seconds);
        game.waitForScene();
        return reached;
    }

    void openMap() {
        game.tap(game.scene());
        game.wait(1.1);
    }

    // Looks the button up anew on each call, so the map has to be showing.
    [[nodiscard]] bool isOpen(int level) const { return game.find<LevelButton>(campaignLevelKey(level)).isEnabled(); }

    GameDriver game;
};

TEST_F(NewPlayer, WinsTheFirstLevelAndFindsTheProgressAfterARestart) {
    ASSERT_TRUE(reaches<IntroScene>(1));
    ASSERT_TRUE(reaches<DialogPrivacyPolicy>(10));
    game.tap("button_ok");
    openMap();
    EXPECT_FALSE(isOpen(2));

    game.tap("level_1");
    ASSERT_TRUE(reaches<OpeningMovieScene>(5));
    ASSERT_TRUE(reaches<BattleLayer>(120));
    EXPECT_GT(readBrief(game), 0);

    selectRobot(game);
    EditorDriver(game).addChip(1, walk(MoveMode::WAYPOINT, "AB"));
    game.tap("button_play");
    waitForResult(game);
    game.tap("button_exit");
    ASSERT_TRUE(reaches<LevelButton>(5));
    EXPECT_TRUE(isOpen(2));

    game.relaunch();
    ASSERT_TRUE(reaches<MainScene>(10));
    EXPECT_FALSE(game.shown<DialogPrivacyPolicy>());
    openMap();
    EXPECT_TRUE(isOpen(2));
    EXPECT_FALSE(isOpen(3));

    // The second time round the movie is skipped, and the program is still there.
    game.tap("level_1");
    ASSERT_TRUE(reaches<OpeningMovieScene>(5));
    // Held for 1.2 seconds, the press skips the movie, so the battle must come within 3 seconds
    // instead of the 120 allowed before.
    game.press(Driver::centerOf(game.scene()));
    game.wait(1.2);
    game.release();
    ASSERT_TRUE(reaches<BattleLayer>(3));
    readBrief(game);
    // No chip is added this time, so the win rests on the program kept from before the restart.
    game.tap("button_play");
    waitForResult(game);
    EXPECT_EQ(BattleLayer::_instance->state, BATTLE_WON);
}

} // namespace
} // namespace vq::test
