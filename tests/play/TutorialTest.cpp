#include "battle/BattleLayer.h"
#include "core/DataManager.h"
#include "core/text/TimeText.h"
#include "editor/palette/ChipList.h"
#include "editor/settings/DialogChipSettings.h"
#include "editor/window/AIWindow.h"
#include "engine/widget/Text.h"
#include "hud/help/DialogHelp.h"
#include "support/ChipEntry.h"
#include "support/GameDriver.h"
#include "support/HudTouches.h"
#include "support/TestProgram.h"

#include <gmock/gmock.h>

using namespace engine;

namespace vq::test {
namespace {

/// A new player, who does what the arrows and the help pages say.
class Tutorial : public testing::TestWithParam<DriverOptions> {
protected:
    /// Taps what the front-most arrow points at: the first button in its way, or else the map beyond it.
    void followArrow() {
        constexpr float STRIDE = 10;
        constexpr float REACH = 120;
        const Node& arrow = game.find("guide_arrow");
        const Vec2 tip = screenPointOf(arrow);
        const Vec2 forward = Vec2::fromAngle(-toRadians(arrow.rotation()));
        const std::vector<Button*> buttons = game.all<Button>();
        // Beyond the arrow itself, which may be pressed as a part of what it points at.
        const Rect drawn = arrow.shownBounds().value_or(Rect{tip, {}});
        const auto isOnButton = [&](Vec2 point) {
            return !drawn.contains(point) &&
                   std::ranges::any_of(buttons, [&](const Button* button) { return button->takesTouchAt(point); });
        };
        float distance = 0;
        while (distance < REACH && !isOnButton(tip + forward * distance))
            distance += STRIDE;
        game.tap(tip + forward * (distance + STRIDE));
        game.wait(0.4);
    }

    /// Follows the arrow to the help, which must open on the page of `task`, and closes that.
    void readHelpOn(TutorialTask task) {
        followArrow();
        const DialogHelp* help = game.shown<DialogHelp>();
        ASSERT_TRUE(help) << "task " << task;
        EXPECT_EQ(DataManager::getInstance()->helpTerms.at(help->currentIndex()).task_id, task);
        game.tap("Button_Close");
        game.wait(0.4);
    }

    GameDriver game{GetParam()};
};

TEST_P(Tutorial, leadsANewPlayerToTheFirstWin) {
    enterCampaignLevel(game, 1, Brief::SHOWN);
    EXPECT_GT(readBrief(game), 0);
    EXPECT_FALSE(game.tryFind("button_play"));

    ASSERT_NO_FATAL_FAILURE(readHelpOn(TASK_SELECT_ROBOT));
    followArrow();
    ASSERT_TRUE(AIWindow::_instance->isVisible());

    ASSERT_NO_FATAL_FAILURE(readHelpOn(TASK_ADD_COMMAND));
    followArrow();
    ASSERT_TRUE(game.shown<ChipList>());
    followArrow();
    ASSERT_TRUE(game.shown<DialogChipSettings>());

    // The route is the one that the brief names.
    enterParameters(game, walk(MoveMode::WAYPOINT, "AB"));

    ASSERT_NO_FATAL_FAILURE(readHelpOn(TASK_START_BATTLE));
    game.tap("button_play");
    waitForResult(game);
    ASSERT_EQ(BattleLayer::_instance->state, BATTLE_WON);
    EXPECT_EQ(game.find<Text>("text_line").text(), "1");
    const std::string shownTime = game.find<Text>("text_time").text();

    game.relaunch();
    DataManager& data = *DataManager::getInstance();
    EXPECT_EQ(data.levelsReached, 1);
    EXPECT_EQ(data.findLevel("level_1")->min_chips, 1);
    EXPECT_EQ(recordTimeText(data.findLevel("level_1")->min_time), shownTime);
    EXPECT_THAT(data.doneTasks,
                testing::ElementsAre(TASK_SELECT_ROBOT, TASK_ADD_COMMAND, TASK_WAYPOINT_MODE, TASK_START_BATTLE));
}

INSTANTIATE_TEST_SUITE_P(Screens, Tutorial,
                         testing::Values(DriverOptions{}, DriverOptions{.pixels = {1024, 768}, .language = "ch"},
                                         DriverOptions{.pixels = {2340, 1080}, .language = "ct"}),
                         [](const auto& info) { return info.param.language; });

} // namespace
} // namespace vq::test
