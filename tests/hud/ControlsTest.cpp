/*
 * Drives the battle screen's play, pause, speed, replay and back controls with simulated touches
 * and keys, then checks the battle state, the scene, the clock and the labels that result. Tests
 * on the HudFixture base put a level on screen first, act through the game driver, and let frames
 * pass where a slide or a scene change has to finish. The conversion from slider percent to speed
 * and text is also checked by itself, apart from any dragging.
 */
#include "HudFixture.h"
#include "battle/map/MapManager.h"
#include "core/scene/TransScene.h"
#include "editor/window/AIWindow.h"
#include "engine/base/Random.h"
#include "engine/scene/FrameDriver.h"
#include "engine/widget/Slider.h"
#include "frontend/main/MainScene.h"
#include "hud/controls/SpeedSlider.h"

using namespace engine;
using testing::ElementsAre;

namespace vq::test {
namespace {

/// The box around a node's rectangle, turned and scaled as it is drawn.
Rect boxOnScreen(const Node& node) {
    const Size size = node.contentSize();
    Rect box{node.toWorld({}), {}};
    // Once a node is turned, any corner can be the outermost, so all four are joined: the origin
    // seeds the box above, the other three widen it here.
    for (const Vec2 corner : {Vec2{size.width, 0}, Vec2{0, size.height}, Vec2{size.width, size.height}})
        box = box.united({node.toWorld(corner), {}});
    return box;
}

TEST(SplitView, keepsTheMapClearOfTheControlsAndTheHelpsHighlight) {
    for (const Size pixels : {Size{1280, 720}, Size{1024, 768}, Size{2340, 1080}}) {
        SCOPED_TRACE(pixels.width);
        // 14 rows of 24 cells; the replacement keeps row 9 at its length and puts robot 1 in
        // column 4 and robot 2 in column 10.
        std::vector<std::string> rows(14, std::string(24, '.'));
        rows[9].replace(4, 7, "1.....2");
        BattleDriver game(TestLevel(rows).robot('1').robot('2', {.team = 2}), {.pixels = pixels});
        selectRobot(game);
        // A player level has no help to point at; a campaign level looks the same.
        DataManager::getInstance()->playerLevelMode = false;
        BattleUILayer::_instance->highlightHelp(false);
        const Node& map = BattleLayer::_instance->camera().mapContainer();
        const Rect shown{map.toWorld({}), MapManager::_instance->mapPixelSize * map.scaleX()};
        // With the editor open the map has to stay in the right half of the screen.
        EXPECT_GE(shown.minX(), visibleSize().width / 2);

        // The rings and the arrow move: a second and a half is one round of both.
        for (int frame = 0; frame < 90; ++frame) {
            std::vector<const Node*> controls{&game.find("guide_arrow"), &game.find("button_play"),
                                              &game.find("button_replay"), &game.find("slider_speed")};
            for (const char* name : {"button_back", "button_info", "button_tips"}) {
                // boxOnScreen measures a node's own content size and not its children, so the
                // rings on these buttons are listed separately.
                const Node& button = game.find(name);
                controls.push_back(&button);
                for (const Node* ring : button.children())
                    controls.push_back(ring);
            }
            for (const Node* control : controls)
                ASSERT_FALSE(shown.intersects(boxOnScreen(*control))) << control->name() << " at frame " << frame;
            game.step();
        }
    }
}

class Controls : public HudFixture {
protected:
    [[nodiscard]] Slider& slider() const { return game.find<Slider>("slider_speed"); }
    // The label hangs on the slider's ball; the cast to a reference throws if that child is not a
    // Text.
    [[nodiscard]] Text& speedLabel() const { return dynamic_cast<Text&>(*slider().ball()->find("text_speed")); }
};

TEST(Speed, followsTheSlider) {
    // Up to 50 percent the speed is percent / 50 with a floor of 0.1, so 6 gives 0.12; above that
    // each percent adds 0.04, so 75 gives 1 + 25 * 0.04 = 2. The text cuts instead of rounding
    // (0.98 reads 0.9x, 2.96 reads 2.9x), and only exact whole speeds drop the decimal: 1 reads
    // 1x, but 1.04 reads 1.0x.
    const std::tuple<int, float, std::string_view> CASES[] = {
        {0, 0.1f, "0.1x"}, {5, 0.1f, "0.1x"},   {6, 0.12f, "0.1x"}, {25, 0.5f, "0.5x"},  {49, 0.98f, "0.9x"},
        {50, 1, "1x"},     {51, 1.04f, "1.0x"}, {75, 2, "2x"},      {99, 2.96f, "2.9x"}, {100, 3, "3x"}};
    for (const auto& [percent, speed, text] : CASES) {
        EXPECT_FLOAT_EQ(speedAtPercent(percent), speed) << percent;
        EXPECT_EQ(speedText(speedAtPercent(percent)), text) << percent;
    }
}

TEST(Speed, isAMultipleWithTheMultiplicationSignInChinese) {
    for (const char* language : {"ch", "ct"}) {
        const GameDriver game{{.language = language}};
        EXPECT_EQ(speedText(speedAtPercent(55)), "1.2×") << language;
    }
}

TEST_F(Controls, playStartsAndPauseHoldsTheBattleAndItsCountdown) {
    // The goal of 125 seconds is the 02:05 on the clock, and 2.5 seconds of play bring it to 122
    // whole seconds, 02:02.
    enter(field().robot('1', {.program = program({{fire()}, {fire()}})}).goal(GoalType::HOLD_FOR_TIME, 125));
    EXPECT_EQ(textIn("text_countdown"), "02:05");
    dragSpeedTo(game, 100);
    EXPECT_EQ(frameDriver().timeGear(), 1) << "the slider is locked until the start";

    game.tap("button_play");
    game.wait(2.5);
    EXPECT_EQ(battle().lineSum, 2);
    EXPECT_EQ(textIn("text_countdown"), "02:02");

    game.tap("button_pause");
    EXPECT_TRUE(isShown("paused_sign"));
    game.wait(0.75);
    EXPECT_FALSE(isShown("paused_sign")) << "it blinks";
    game.wait(5);
    EXPECT_EQ(textIn("text_countdown"), "02:02");

    game.tap("button_play");
    EXPECT_EQ(battle().state, BATTLE_RUNNING);
    // A false result is the pass here: the sign is watched for a while, since a single look could
    // fall into the hidden part of a blink.
    EXPECT_FALSE(game.waitUntil([&] { return isShown("paused_sign"); }, 2));
}

TEST_F(Controls, theSliderTicksOnlyWhenItsLabelChanges) {
    enter(field().robot('1'));
    game.tap("button_play");
    dragSpeedTo(game, 55);
    EXPECT_EQ(speedLabel().text(), "1.2x");
    EXPECT_TRUE(speedLabel().isVisible());
    // Drops the sounds of the first drag. Percent 55 is speed 1.2 and 56 is 1.24, both shown as
    // 1.2x, so the second drag changes the gear but not the label.
    game.takeSounds();
    dragSpeedTo(game, 56);
    EXPECT_FLOAT_EQ(frameDriver().timeGear(), 1.24f);
    EXPECT_THAT(game.takeSounds(), ElementsAre("sounds/button_1.mp3"));
}

TEST_F(Controls, oneSeedEndsAtOneTimeWhateverTheSpeed) {
    const std::string fight = program({{walk(MoveMode::WANDER), fire()}});
    // Collects the match time of each round; equal times collapse into one entry, so a size of 1
    // means that all three speeds agree.
    std::set<int> times;
    for (const auto& [percent, speed] : {std::pair{0, 0.1f}, {50, 1.0f}, {100, 3.0f}}) {
        enter(TestLevel({"#######", "#1....#", "#.....#", "#....2#", "#######"})
                  .robot('1', {.program = fight, .hp = 50})
                  .robot('2', {.team = 2, .program = fight, .hp = 8})
                  .goal(GoalType::DEFEAT_ALL));
        // Seeded again in every round, after the level is entered and before play, so that each
        // fight draws the same random numbers.
        fixRandomSeed(7);
        game.tap("button_play");
        // The drag has to follow play, because the slider is locked until the battle starts.
        dragSpeedTo(game, percent);
        ASSERT_EQ(frameDriver().timeGear(), speed);
        // At 0.1 the same match lasts ten times as long as at speed 1, which the limit has to
        // allow for.
        waitForResult(game, 600);
        EXPECT_EQ(battle().state, BATTLE_WON);
        EXPECT_EQ(frameDriver().timeGear(), 1);
        times.insert(battle().matchMilliseconds());
    }
    EXPECT_THAT(times, testing::SizeIs(1));
}

TEST_F(Controls, replayReopensTheEditorOnlyIfItWasOpen) {
    enter(field().robot('1').robot('3'));
    game.tap(screenPointOf(game.robot(1, 2)));
    game.wait(0.3);
    game.tap("button_play");
    game.tap("button_replay");
    game.waitForScene();
    game.wait(0.3);
    EXPECT_EQ(battle().state, BATTLE_EDITING);
    // The robot is looked up again after the replay, so this compares with the one in the reopened
    // level: the second robot of team 1, placed at marker 3.
    EXPECT_EQ(AIWindow::_instance->robot(), &game.robot(1, 2));

    game.tap("editor_close");
    game.wait(0.3);
    game.tap("button_replay");
    game.waitForScene();
    EXPECT_FALSE(AIWindow::_instance->isVisible());
}

TEST_F(Controls, buttonsWaitForTheEditorsSlide) {
    enter(field().robot('1'));
    game.tap(screenPointOf(game.robot(1)));
    // Both presses arrive while the editor is still sliding in, and neither may start the battle
    // or leave it.
    game.tapAtOnce(Driver::centerOf(game.find("button_play")));
    game.tapKeyAtOnce(Key::BACK);
    EXPECT_EQ(battle().state, BATTLE_EDITING);
}

TEST_F(Controls, backLeadsToWhereTheLevelWasChosen) {
    enter(field().robot('1'));
    // Holding the key down does nothing yet; the scene changes on its release.
    game.setKey(Key::BACK, true);
    EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_BATTLE);
    game.setKey(Key::BACK, false);
    EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_PLAYER_LEVELS);

    // Set to another layout first, so that LEVEL_LAYOUT at the end can only come from leaving the
    // level.
    MainScene::init_layout = START_LAYOUT;
    enterCampaignLevel(game, 1);
    game.tap("button_back");
    EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_MAIN);
    EXPECT_EQ(MainScene::init_layout, LEVEL_LAYOUT);
}

TEST_F(Controls, onlyTheVeryFirstPlayWithholdsThePlayBar) {
    enterCampaignLevel(game, 1);
    EXPECT_FALSE(isShown("button_play") || isShown("slider_speed") || isShown("button_replay"));

    data().levelsReached = 1;
    enterCampaignLevel(game, 1);
    EXPECT_TRUE(isShown("button_play"));

    // Either a level reached or a stored program brings the bar. The count goes back to 0 so that
    // the program is tested alone.
    data().levelsReached = 0;
    storeProgram(1, program({{fire()}}));
    enterCampaignLevel(game, 1);
    EXPECT_TRUE(isShown("button_play"));
}

// Play normally unlocks the slider; for a robot with user_control it stays disabled and its label
// hidden.
TEST_F(Controls, directControlKeepsTheSpeedLocked) {
    enter(field().robot('1', {.keys = {{"user_control", "1"}}}));
    game.tap("button_play");
    EXPECT_FALSE(slider().isEnabled());
    EXPECT_FALSE(speedLabel().isVisible());
}

} // namespace
} // namespace vq::test
