// Presses aimed at a robot on the map beside the program window's edge and the battle screen's round buttons.

#include "battle/BattleLayer.h"
#include "battle/robots/BaseRobot.h"
#include "editor/window/AIWindow.h"
#include "engine/input/EventPump.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameDriver.h"
#include "engine/widget/Slider.h"
#include "hud/dialogs/DialogLevelInfo.h"
#include "hud/help/DialogHelp.h"
#include "support/BattleDriver.h"
#include "support/HudTouches.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace vq::test {
namespace {

/// The tab that the edge handle shows: from the window's edge this far in.
constexpr float TAB_WIDTH = 22;
/// How far in from its picture's corner a point lies that shows the map beside a round button.
constexpr float CORNER_INSET = 3;

/// The split view of level 28, with the program of the player's first robot open. The second stands where the test
/// puts it, as a pan of the map could bring it.
class PressBeside : public testing::TestWithParam<Size> {
protected:
    PressBeside() : game({.pixels = GetParam()}), pump(game.window()) {
        enterCampaignLevel(game, 28);
        game.tap(screenPointOf(first()));
        game.wait(1);
    }

    [[nodiscard]] BaseRobot& first() const { return game.robot(TEAM_PLAYER, 1); }
    [[nodiscard]] BaseRobot& second() const { return game.robot(TEAM_PLAYER, 2); }
    [[nodiscard]] static AIWindow& editor() { return *AIWindow::_instance; }

    void putSecondAt(Vec2 point) {
        second().setPosition(second().parent()->toLocal(point));
        game.step();
    }

    /// Chooses the first robot again, in the window's first width.
    void reset() {
        if (editor().editorWidth() == EDITOR_FULL)
            clickOn(game.find("editor_collapse"));
        if (editor().robot() != &first())
            game.tap(screenPointOf(first()));
        game.wait(1);
    }

    /// A click of the mouse on the window's pixel that shows the world point, as the window reports it.
    void click(Vec2 point) {
        game.wait(1);
        const Vec2 pixel = game.window().fromWorld(point);
        // Not a hair short of the pixel that the point begins.
        constexpr float ROUNDING = 0.01f;
        const int x = static_cast<int>(std::floor(pixel.x + ROUNDING));
        const int y = static_cast<int>(std::floor(pixel.y + ROUNDING));
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
            SDL_PushEvent(&event);
            pump.poll();
            game.step();
        }
        game.wait(0.5);
    }
    void clickOn(const Node& node) { click(Driver::centerOf(node)); }

    /// The window's edge, half way up, in world points.
    [[nodiscard]] static Vec2 edge() {
        return editor().toWorld({editor().contentSize().width, editor().contentSize().height / 2});
    }

    BattleDriver game;
    EventPump pump;
};

// From the first pixel beside the edge on, the map is the robot's; the handle widens and narrows on its tab alone.
TEST_P(PressBeside, TheWindowsEdgeLeavesTheRobotBesideItToTheMap) {
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide" : "narrow");
        if (wide) {
            clickOn(game.find("editor_expand"));
            ASSERT_EQ(editor().editorWidth(), EDITOR_FULL);
            if (visibleSize().width - edge().x < TAB_WIDTH)
                break;
        }
        const EditorWidth width = editor().editorWidth();
        const float pixel = game.window().fromWorld({1, 0}).x - game.window().fromWorld({}).x;
        for (const float beside : {0.f, 1.f, 4.f}) {
            for (const float up : {0.f, 40.f}) {
                SCOPED_TRACE(fmt::format("{} pixels beside, {} up", beside, up));
                // Where it stands, most of it shows beside the window.
                const Vec2 press = edge() + Vec2{beside / pixel, up};
                putSecondAt(press + Vec2{4, 0});
                click(press);
                EXPECT_EQ(editor().robot(), &second());
                EXPECT_EQ(editor().editorWidth(), width);
                reset();
                if (wide)
                    clickOn(game.find("editor_expand"));
            }
        }
        // On the clear part of the handle's picture, in the window, a press widens nothing.
        click(edge() - Vec2{TAB_WIDTH + 6, 0});
        ASSERT_EQ(editor().editorWidth(), width);
        EXPECT_EQ(editor().robot(), &first());
    }
    reset();
    click(edge() - Vec2{TAB_WIDTH / 2, 0});
    EXPECT_EQ(editor().editorWidth(), EDITOR_FULL) << "the tab widens the window";
    click(edge() - Vec2{TAB_WIDTH / 2, 40});
    EXPECT_EQ(editor().editorWidth(), EDITOR_HALF) << "and narrows it";
}

// A round button takes a press on its disc; in the corners of its picture, the map beside it shows and the robot
// there is chosen.
TEST_P(PressBeside, TheRoundButtonsLeaveTheirCornersToTheMap) {
    struct Corner {
        const char* button;
        /// Towards which corner of its picture, on each axis.
        Vec2 way;
    };
    for (const auto& [button, way] :
         {Corner{"button_play", {-1, 1}}, Corner{"button_replay", {1, 1}}, Corner{"button_back", {-1, -1}},
          Corner{"button_info", {-1, 1}}, Corner{"button_tips", {-1, 1}}}) {
        SCOPED_TRACE(button);
        const Node& node = game.find(button);
        const Vec2 reach =
            Vec2{node.contentSize().width, node.contentSize().height} * 0.5f - Vec2{CORNER_INSET, CORNER_INSET};
        const Vec2 corner = node.toWorld(node.contentSize().center() + Vec2{way.x * reach.x, way.y * reach.y});
        putSecondAt(corner);
        game.tap(corner);
        game.wait(0.5);
        EXPECT_EQ(editor().robot(), &second());
        EXPECT_FALSE(game.shown<DialogLevelInfo>());
        EXPECT_FALSE(game.shown<DialogHelp>());
        ASSERT_EQ(BattleLayer::_instance->state, BATTLE_EDITING);
        ASSERT_FALSE(frameDriver().isChangingScene());
        reset();
    }
    game.tap("button_info");
    game.wait(0.5);
    EXPECT_TRUE(game.shown<DialogLevelInfo>()) << "its disc opens the level's information";
}

// Widened, the window lies over the play bar; on a wide screen the bar's buttons show a sliver of their rims below
// it, where the map shows too.
TEST_P(PressBeside, WhatShowsOfAButtonUnderTheWindowIsTheMaps) {
    clickOn(game.find("editor_expand"));
    ASSERT_EQ(editor().editorWidth(), EDITOR_FULL);
    for (const char* button : {"button_play", "button_replay"}) {
        SCOPED_TRACE(button);
        const Rect bounds = Driver::rectOf(game.find(button));
        const Vec2 sliver{bounds.center().x, (bounds.minY() + editor().toWorld({}).y) / 2};
        if (sliver.y >= bounds.minY() + CORNER_INSET) {
            putSecondAt(sliver);
            game.tap(sliver);
            game.wait(0.5);
            EXPECT_EQ(editor().robot(), &second());
            ASSERT_EQ(BattleLayer::_instance->state, BATTLE_EDITING);
            ASSERT_FALSE(frameDriver().isChangingScene());
        }
    }
    clickOn(game.find("editor_collapse"));
    game.tap("button_play");
    EXPECT_NE(BattleLayer::_instance->state, BATTLE_EDITING) << "the play button starts the battle";
}

// Once the battle runs, the speed is set on the ball's disc and on the bar's strip with its scale; above and below
// them, and in the corners of the ball's picture, the map shows and the robot there is chosen.
TEST_P(PressBeside, TheSpeedSliderLeavesWhatItDoesNotDrawToTheMap) {
    game.tap("button_play");
    game.wait(0.5);
    game.tap("button_pause");
    game.wait(0.5);
    ASSERT_EQ(BattleLayer::_instance->state, BATTLE_PAUSED);
    const auto& slider = game.find<Slider>("slider_speed");
    const int percent = slider.percent();
    const Vec2 ball = slider.ball()->toWorld({});
    const float middle = slider.toWorld(slider.contentSize().center()).y;
    for (const Vec2 press : {Vec2{ball.x + 60, middle + 10}, Vec2{ball.x - 60, middle - 22},
                             Vec2{ball.x + 60, middle + 30}, ball + Vec2{29, 29}, ball + Vec2{-29, -29}}) {
        SCOPED_TRACE(fmt::format("{:.0f}, {:.0f} from the ball", press.x - ball.x, press.y - ball.y));
        putSecondAt(press);
        click(press);
        EXPECT_EQ(editor().robot(), &second());
        EXPECT_EQ(slider.percent(), percent) << "the speed stays";
        reset();
    }
    click({ball.x + 60, middle + 4});
    EXPECT_GT(slider.percent(), percent) << "a press on the bar fetches the ball";
    click(slider.ball()->toWorld({0, 24}));
    EXPECT_EQ(editor().robot(), &first()) << "and one on the ball is the slider's";
}

INSTANTIATE_TEST_SUITE_P(Shapes, PressBeside, testing::Values(Size{1024, 768}, Size{1280, 720}, Size{2340, 1080}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

} // namespace
} // namespace vq::test
