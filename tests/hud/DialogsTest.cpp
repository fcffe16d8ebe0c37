/*
 * Opens the level info, tips and result dialogs over a battle and checks their texts, their
 * layout, the blurred picture behind them and the scene each way out leads to. A result is reached
 * in three ways: by playing a rigged level to its end, by setting the battle's state directly, or
 * by asking the HUD to show it. Dialogs and blur fade over several frames, so many checks come
 * after a short wait. The language belongs to a shared manager, so each test that changes it sets
 * English again at its end.
 */
#include "HudFixture.h"
#include "core/data/LevelDataConfig.h"
#include "core/scene/TransScene.h"
#include "core/text/LangManager.h"
#include "core/text/TimeText.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "hud/dialogs/DialogComplete.h"
#include "hud/dialogs/DialogLevelInfo.h"
#include "ui/dialogs/BlurLayer.h"
#include "ui/dialogs/Modal.h"

#include <string>
#include <utility>

using namespace engine;

namespace vq::test {
namespace {

using BackKey = HudFixture;
using Blur = HudFixture;
using LevelInfo = HudFixture;

// Fixture for the result dialog. playOut needs an entered level whose play button is showing, and
// returns once the result is up.
class Result : public HudFixture {
protected:
    void playOut() {
        game.tap("button_play");
        waitForResult(game);
    }

    // Yellow marks a new record. Only the colour is compared, so a fade in the alpha does not
    // matter.
    [[nodiscard]] bool isYellow(std::string_view name) const {
        return game.find<Text>(name).label()->style().color.rgb() == colors::YELLOW;
    }
};

TEST_F(Blur, softensAStillPictureAndKeepsItsPlace) {
    game.show(Scene::create());
    game.scene().addChild(ColorLayer::create({0, 0, 0, 255}));
    Node* patch = ColorLayer::create({255, 255, 255, 255});
    patch->setContentSize({400, 200});
    game.scene().addChild(patch);
    BlurLayer::showOn(game.scene());
    // The second show must keep the picture taken by the first. A fresh one would lack the patch,
    // and the white expected at its centre would be gone.
    patch->removeFromParent();
    BlurLayer::showOn(game.scene());

    // The patch covers 400 by 200 from the origin: its centre stays white and a point far above
    // stays black. The point 6 units beyond its right edge would be 0 without the blur, and has to
    // be a dark grey with it.
    EXPECT_EQ(game.pixelAt({200, 100}).r, 255);
    EXPECT_EQ(game.pixelAt({200, 600}).r, 0);
    EXPECT_THAT(game.pixelAt({406, 100}).r, testing::AllOf(testing::Gt(15), testing::Lt(128)));
}

TEST_F(Blur, aShowDuringTheFadeOutKeepsTheLayer) {
    enter(field().robot('1'));
    hud().hideBlurLayer();
    hud().showBlurLayer();
    // Holding a reference keeps the layer alive, so its opacity can be read later and a new layer
    // cannot pass for it by reusing its address.
    const RefPtr<Node> layer = hud().childByTag(TAG_BLUR_LAYER);
    hud().hideBlurLayer();
    // Three frames put the next show in the middle of the fade-out, which it has to turn back to
    // full opacity on the same layer.
    game.step(3);
    hud().showBlurLayer();
    game.wait(0.3);
    EXPECT_EQ(hud().childByTag(TAG_BLUR_LAYER), layer.get());
    EXPECT_EQ(layer->opacity(), 255);

    // Left undisturbed, the fade-out ends by removing the layer.
    hud().hideBlurLayer();
    game.wait(0.2);
    EXPECT_EQ(hud().childByTag(TAG_BLUR_LAYER), nullptr);
}

TEST_F(LevelInfo, pausesTheBattleAndLeavesItPaused) {
    // A first level with no program stored and no level reached shows no play button to tap.
    storeProgram(1, program({{fire()}}));
    enterCampaignLevel(game, 1);
    game.tap("button_play");
    game.tap("button_info");
    EXPECT_EQ(textIn("text_title"), "1 - " + LangManager::getInstance()->getLevelInfoName("level_1", "name"));
    EXPECT_NE(textIn("text_hint"), "");
    // A tap on the panel's own text must not close the dialog; the later one near the screen's
    // corner, outside the panel, does.
    game.tap("text_task");
    EXPECT_TRUE(game.shown<DialogLevelInfo>());

    game.wait(InputDispatcher::DELIBERATE_SECONDS);
    game.tap(Vec2{20, 20});
    game.wait(0.2);
    EXPECT_FALSE(game.shown<DialogLevelInfo>() || game.shown<BlurLayer>());
    // Closing the dialog does not resume the battle that opening it paused; the player has to
    // press play again.
    EXPECT_EQ(battle().state, BATTLE_PAUSED);
    EXPECT_TRUE(isShown("button_play"));
}

TEST_F(LevelInfo, closesUpWithoutAHint) {
    enter(field().robot('1'));
    // Writes the level's info, opens the dialog and returns the panel's height and the distance
    // from its top edge down to the task. The file is written before the tap because the dialog
    // shows what it holds at that moment.
    const auto open = [&](std::string_view info) {
        writeLevelFile("info.json", info);
        game.tap("button_info");
        const Node& panel = game.find("Panel_Main");
        return std::pair(panel.contentSize().height, panel.contentSize().height - game.find("text_task").position().y);
    };
    const auto [fullHeight, taskDrop] = open(R"({"name": "Mine", "task": "Win", "hint": "Try"})");
    EXPECT_EQ(textIn("text_title"), "Mine");
    EXPECT_EQ(textIn("label_task"), "Task:");
    game.tap("button_close");
    // Text that is not JSON leaves the dialog without a hint: the panel is 120 shorter, while the
    // task keeps its distance from the top.
    EXPECT_EQ(open("damaged"), std::pair(fullHeight - 120, taskDrop));
    EXPECT_FALSE(isShown("label_hint"));
    game.tap("button_close");

    LangManager::getInstance()->setLang(LANG_CT);
    open(R"({"name": "Mine", "task": "Win", "hint": "Try"})");
    EXPECT_EQ(textIn("label_task"), "任務：");
    EXPECT_EQ(textIn("label_hint"), "提示：");
    LangManager::getInstance()->setLang(LANG_EN);
}

TEST_F(LevelInfo, numbersACampaignLevelInChineseAsTheLevelListDoes) {
    enterCampaignLevel(game, 2);
    // The blank after the number is a full-width space and belongs to the expected title.
    const std::pair<LangId, std::string> titles[] = {{LANG_CH, "第 2 关　"}, {LANG_CT, "第 2 關　"}};
    for (const auto& [lang, number] : titles) {
        LangManager::getInstance()->setLang(lang);
        game.tap("button_info");
        EXPECT_EQ(textIn("text_title"), number + LangManager::getInstance()->getLevelInfoName("level_2", "name"));
        // The same prefix has to come from levelTitleOf, whatever name follows it.
        EXPECT_EQ(levelTitleOf(TextId::LEVEL_TITLE_RECORD, 2, "x"), number + "x");
        game.tap("button_close");
        game.wait(0.2);
    }
    LangManager::getInstance()->setLang(LANG_EN);
}

TEST_F(LevelInfo, everyCampaignTaskAndHintFitTheirRowsInEveryLanguage) {
    enterCampaignLevel(game, 1);
    DataManager& data = *DataManager::getInstance();
    const auto lines = [&](std::string_view name) { return game.find<Text>(name).label()->lineCount(); };
    for (const LangId lang : {LANG_EN, LANG_CH, LANG_CT}) {
        LangManager::getInstance()->setLang(lang);
        for (int number = 1; number <= data.totalLevels; ++number) {
            // Only the key changes; the scene stays on level 1, and the dialog takes its texts
            // from the key each time it opens. This walks through all levels without entering
            // them.
            data.currentLevelKey = campaignLevelKey(number);
            SCOPED_TRACE(data.currentLevelKey + " in language " + std::to_string(lang));
            game.tap("button_info");
            // These are the line counts the rows have room for: two for the task, five for the
            // hint.
            EXPECT_LE(lines("text_task"), 2);
            EXPECT_LE(lines("text_hint"), 5);
            game.tap("button_close");
            game.wait(0.2);
        }
    }
    LangManager::getInstance()->setLang(LANG_EN);
}

TEST_F(BackKey, closesOnlyTheDialogInFrontAsItsCloseButtonDoes) {
    // Each opener is paired with its dialog's own close button; the two names differ in capitals.
    const std::pair<const char*, const char*> DIALOGS[] = {{"button_tips", "Button_Close"},
                                                           {"button_info", "button_close"}};
    enterCampaignLevel(game, 1);
    for (const auto& [opener, closer] : DIALOGS) {
        SCOPED_TRACE(opener);
        game.tap(opener);
        // Drops the sounds of opening, so that what is taken next belongs to closing alone and can
        // be compared with the back key's.
        game.takeSounds();
        game.tap(closer);
        const std::vector<std::string> closingSounds = game.takeSounds();
        game.wait(0.3);

        game.tap(opener);
        ASSERT_TRUE(game.shown<Modal>());
        game.takeSounds();
        game.tapKey(Key::BACK);
        EXPECT_EQ(game.takeSounds(), closingSounds);
        game.wait(0.3);
        EXPECT_FALSE(game.shown<Modal>() || game.shown<BlurLayer>());
        EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_BATTLE);
    }
    // With no dialog left in front, the same key leaves the battle.
    game.tapKey(Key::BACK);
    EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_MAIN);
}

TEST_F(Result, marksOnlyNewRecords) {
    const std::string route = program({{walk(MoveMode::WAYPOINT, "A")}});
    enter(field().robot('3', {.program = route}).waypoint('A', {{"is_target", "1"}}).goal(GoalType::REACH_LOCATION));
    playOut();
    EXPECT_EQ(textIn("text_line"), "1");
    EXPECT_EQ(textIn("text_time"), recordTimeText(data().currentLevel()->min_time));
    EXPECT_TRUE(isYellow("text_line") && isYellow("text_time"));
    EXPECT_FALSE(isShown("panel_failed") || isShown("button_share"));

    // Makes the stored time 5000 ms worse, so the same run beats it again. The line count only
    // equals its record, and an equal value is not marked.
    data().currentLevel()->min_time += 5000;
    game.tap("button_replay");
    game.waitForScene();
    playOut();
    EXPECT_FALSE(isYellow("text_line"));
    EXPECT_TRUE(isYellow("text_time"));
    // The back key is the exit.
    game.tapKey(Key::BACK);
    EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_PLAYER_LEVELS);
}

TEST_F(Result, aLossGivesItsReason) {
    const TestRobot gunner{.team = 2, .program = program({{fire()}}), .sight = 500};
    // The first level runs out of its one second; in the second a gunner shoots down the player's
    // only robot, which has 1 hit point.
    const std::pair<TestLevel, TextId> CASES[] = {
        {field().robot('1').robot('2', {.team = 2}).goal(GoalType::DEFEAT_ALL).goal(GoalType::RESTRICT_TIME, 1),
         TextId::FAIL_TIME_UP},
        {field().robot('1', {.hp = 1}).robot('3', gunner).goal(GoalType::DEFEAT_ALL), TextId::FAIL_DESTROYED}};
    for (const auto& [level, reason] : CASES) {
        enter(level);
        playOut();
        EXPECT_EQ(textIn("text_reason"), textOf(reason));
        EXPECT_EQ(game.find("text_reason").opacity(), 255);
        EXPECT_FALSE(isShown("panel_complete"));
        // The result may be raised only once for each battle.
        EXPECT_EQ(game.all<DialogComplete>().size(), 1u);
    }
    // A reason as long as any takes one line in Chinese: the label is as wide as the panel's rule.
    LangManager::getInstance()->setLang(LANG_CT);
    enter(CASES[1].first);
    playOut();
    EXPECT_EQ(game.find<Text>("text_reason").label()->lineCount(), 1);
    LangManager::getInstance()->setLang(LANG_EN);
}

// What fell is named as the level names it: a core is the core, a robot the player had to keep is a robot.
TEST_F(Result, aLossNamesWhatFell) {
    const TestRobot gunner{.team = 2, .program = program({{fire()}}), .sight = 500};
    const TestRobot core{.type = GREEN_CORE, .hp = 1, .speed = 0, .sight = 0, .keys = {{"is_target", "1"}}};
    const TestRobot ward{.hp = 1, .keys = {{"is_target", "1"}}};
    // The gunner stands in the cell next to the kept robot, and the soldier's cell is six away
    // from the gunner. With the soldier the team outlives the kept robot, so the target's fall is
    // the reason; without it the kept robot is the last one, and the reason is the team's
    // destruction.
    const auto level = [&](bool withSoldier, const TestRobot& kept) {
        TestLevel level({"....1....P3..........."});
        if (withSoldier)
            level.robot('1');
        return level.robot('P', kept)
            .robot('3', gunner)
            .goal(GoalType::PROTECT_TARGET)
            .goal(GoalType::HOLD_FOR_TIME, 60);
    };
    // The lose reason depends on who is left, the text also on what fell: both core cases read the
    // same although their reasons differ.
    const std::tuple<TestLevel, LoseReason, TextId> CASES[] = {
        {level(true, core), LoseReason::FAIL_TARGET_DESTROYED, TextId::FAIL_CORE_DESTROYED},
        {level(true, ward), LoseReason::FAIL_TARGET_DESTROYED, TextId::FAIL_TARGET_DESTROYED},
        // The core was the last of the team to stand.
        {level(false, core), LoseReason::FAIL_DESTROYED, TextId::FAIL_CORE_DESTROYED},
        {level(false, ward), LoseReason::FAIL_DESTROYED, TextId::FAIL_DESTROYED}};
    for (const auto& [level, reason, text] : CASES) {
        enter(level);
        playOut();
        EXPECT_EQ(battle().loseReason, reason);
        EXPECT_EQ(textIn("text_reason"), textOf(text));
    }
    EXPECT_EQ(textOf(TextId::FAIL_TARGET_DESTROYED), "A robot you had to protect was destroyed.");
}

TEST_F(Result, losingALevelOnceWonEarnsARemark) {
    for (const int levelsReached : {0, 1}) {
        data().levelsReached = levelsReached;
        enterCampaignLevel(game, 1);
        // The loss is set by hand, since on a first visit this level has no play button to start a
        // fight with.
        battle().loseReason = LoseReason::FAIL_TIME_UP;
        battle().state = BATTLE_LOST;
        waitForResult(game);
        EXPECT_EQ(game.find("text_reason").opacity(), 255);
        game.wait(3.5);
        // After a win in the past the reason fades out and the remark takes its place; without one
        // the reason stays.
        EXPECT_EQ(game.find("text_reason").opacity(), levelsReached ? 0 : 255);
        EXPECT_EQ(isShown("text_remark") && game.find("text_remark").opacity() == 255, levelsReached == 1);
    }
}

// It comes up by itself, where the player may be pressing the battle.
TEST_F(Result, aPressWhileItComesUpOrAMomentAfterReachesNothing) {
    enterCampaignLevel(game, 2);
    hud().showComplete(false, false, false);
    ASSERT_TRUE(game.waitUntil([&] { return game.shown<DialogComplete>() != nullptr; }));
    const Vec2 exit = Driver::centerOf(game.find("button_exit"));
    // The waits add up: the presses come 0, 0.3 and 0.6 seconds after the dialog appears.
    for (const double moment : {0.0, 0.3, 0.3}) {
        game.wait(moment);
        game.tapAtOnce(exit);
        EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_BATTLE) << moment;
    }
    // The same button then works, so the earlier presses were refused for their timing.
    game.tap("button_exit");
    EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_MAIN);
}

TEST_F(Result, onlyAWinOfTheLastLevelLeadsToTheEnding) {
    const std::tuple<int, bool, SceneId> CASES[] = {
        {30, true, SCENE_ENDING_MOVIE}, {30, false, SCENE_MAIN}, {29, true, SCENE_MAIN}};
    for (const auto& [number, won, scene] : CASES) {
        enterCampaignLevel(game, 1);
        // Entering level 1 and swapping the key makes the result count for level 30 or 29 without
        // loading either.
        data().currentLevelKey = campaignLevelKey(number);
        hud().showComplete(won, false, false);
        waitForResult(game);
        game.tap("button_exit");
        EXPECT_EQ(TransScene::getCurrentSceneId(), scene) << number;
    }
}

} // namespace
} // namespace vq::test
