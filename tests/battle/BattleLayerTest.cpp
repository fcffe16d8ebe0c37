/*
 * Runs whole battles step by step and checks their states, clock, records and teardown. A
 * BattleDriver opens a level and, after start(), moves the battle on through step(), wait() or
 * finish(). The tests then look at the battle layer and at the shared instances for map, objects
 * and data, which belong to the battle that is open at that moment. Where two moments or two
 * battles have to be the same, snapshot() reduces the robots to numbers that are compared exactly.
 */
#include "battle/BattleScene.h"
#include "battle/EffectManager.h"
#include "battle/bullets/RobotBullet.h"
#include "battle/control/BattleCamera.h"
#include "battle/map/MapManager.h"
#include "battle/objects/ObjectManager.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "editor/window/AIWindow.h"
#include "effects/sparks/SparkBatchNode.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene/FrameDriver.h"
#include "support/BattleDriver.h"

#include <gtest/gtest.h>

using namespace engine;

namespace vq::test {
namespace {

constexpr const char* ROAM_AND_FIRE = R"({"ai":[{"comds":[{"cid":1,"param":1}]},{"comds":[{"cid":2,"param":1}]}]})";

// Two robots a side, and the second team has a tenth of the first one's durability. No goal is
// set, so a test that needs a win adds one.
TestLevel skirmish() {
    return TestLevel({"##########", //
                      "#1......2#", //
                      "#...~~...#", //
                      "#1......2#", //
                      "##########"})
        .robot('1', {.program = ROAM_AND_FIRE, .hp = 40, .sight = 600})
        .robot('2', {.team = 2, .program = ROAM_AND_FIRE, .hp = 4, .sight = 600});
}

// Three floats for each robot, in the object manager's order. Two snapshots are equal only if that
// order and every bit of movement and damage agree, so this needs an open battle.
std::vector<float> snapshot() {
    std::vector<float> values;
    for (const BaseRobot* robot : ObjectManager::_instance->robots())
        values.insert(values.end(), {robot->position().x, robot->position().y, robot->hp});
    return values;
}

TEST(Battle, TimePassesOnlyWhileItRuns) {
    BattleDriver game(skirmish());
    BattleLayer& battle = game.battle();
    const auto lineUp = snapshot();
    game.wait(5);
    battle.AIChanged();
    EXPECT_EQ(snapshot(), lineUp);

    game.start();
    // An update of no length must not start the battle. The first real step does, and it only
    // changes the state: the match clock is still 0 after it.
    battle.update(0);
    EXPECT_EQ(battle.state, BATTLE_STARTING);
    game.step();
    EXPECT_EQ(battle.state, BATTLE_RUNNING);
    EXPECT_EQ(battle.matchTime, 0);
    game.step(3);
    EXPECT_EQ(battle.matchMilliseconds(), 51);
    battle.AIChanged();
    EXPECT_EQ(battle.programChangeCount, 2);
    // Programs of two commands each are carried by four robots, yet the sum is 4 and not 8.
    EXPECT_EQ(battle.lineSum, 4);
}

TEST(Battle, APauseHoldsObjectsAndEffectsButNotTheNextBattle) {
    BattleDriver game(skirmish());
    game.start();
    const EffectLayers& layers = MapManager::_instance->effectLayers;
    // The pause has to begin while hit effects are on the map, or there would be nothing for it to
    // hold.
    ASSERT_TRUE(game.waitUntil([&] { return layers.hits->childCount() > 0; }));
    game.battle().state = BATTLE_PAUSED;
    const auto before = snapshot();
    game.wait(5);
    EXPECT_EQ(snapshot(), before);
    EXPECT_GT(layers.hits->childCount(), 0u);
    EXPECT_GT(layers.sparks->childCount(), 0u);

    // The next battle is opened while this one is still paused. `layers` belongs to the old map,
    // so the new lights are looked up through the instance again.
    game.open();
    EXPECT_GT(MapManager::_instance->effectLayers.tileLights->childCount(), 6u);
}

TEST(Battle, OneSeedGivesOneBattleWhateverIsDrawnAndHowFastAndWhereverTheViewIs) {
    // In the open, at the right end of a long map, where shots that miss fly off it and burst at the end of their
    // range, near enough to hurt. The watched battle is zoomed in on the other end.
    const std::string side = std::string(22, '.') + "1......2";
    const TestRobot gunner{.program = ROAM_AND_FIRE, .sight = 600, .bulletId = RobotBullet::EXPLOSIVE_ID, .range = 600};
    TestRobot target = gunner;
    target.team = 2;
    const TestLevel open = TestLevel({side, std::string(30, '.'), side})
                               .robot('1', gunner)
                               .robot('2', target)
                               .goal(GoalType::HOLD_FOR_TIME, 5);
    // Each call builds a battle of its own and returns the numbers by value, as its robots go when
    // the driver does. Drawing, time gear and camera are all changed in the watched run, so a
    // random number or a time step that depended on one of them would show up as a difference.
    const auto play = [&](unsigned seed, bool watched) {
        BattleDriver game(open, {.pixels = {320, 180}, .seed = seed});
        if (watched) {
            game.battle().camera().setViewScale(BattleCamera::MAX_SCALE);
            game.battle().camera().panOffset = {};
            frameDriver().setTimeGear(3);
            game.setDrawing(true);
        }
        game.start();
        game.finish();
        game.setDrawing(false);
        game.wait(2);
        return snapshot();
    };
    const auto first = play(7, false);
    EXPECT_EQ(play(7, true), first);
    // Another seed has to give another result; otherwise the equality above could hold just
    // because the seed has no effect.
    EXPECT_NE(play(8, false), first);
}

TEST(Battle, AWinIsSavedAndASecondLaterTheBattleStandsStill) {
    BattleDriver game(skirmish().goal(GoalType::HOLD_FOR_TIME, 3));
    const BattleLayer& battle = game.battle();
    game.start();
    ASSERT_EQ(game.finish(), BATTLE_WON);
    frameDriver().setTimeGear(0.5f);
    // At half speed 118 steps make 59 frames of battle time, just short of the second after which
    // the gear goes back to 1. Two more steps complete it.
    game.step(2 * 59);
    EXPECT_EQ(frameDriver().timeGear(), 0.5f);
    game.step(2);
    EXPECT_EQ(frameDriver().timeGear(), 1);

    EXPECT_TRUE(battle.levelRecord->beaten);
    EXPECT_EQ(battle.levelRecord->min_time, battle.matchMilliseconds());
    // From 3000 to 3018 ms: the goal's three seconds, plus room for the step that passes them.
    EXPECT_NEAR(battle.levelRecord->min_time, 3009, 9);
    EXPECT_EQ(battle.levelRecord->min_chips, 4);
}

TEST(Battle, StoppingRemovesEverythingAndKeepsOnlyAWin) {
    BattleDriver game;
    // The run without a win goes first, while the level is still unbeaten. With the goal at 3
    // seconds, 2.5 breaks off before it and 4 reaches it.
    for (const bool won : {false, true}) {
        const BattleLayer& battle = game.load(skirmish().goal(GoalType::HOLD_FOR_TIME, 3));
        game.start();
        game.finish(won ? 4 : 2.5);
        const float time = battle.matchTime;
        EVENT_OPEN_WITH_URL_SCHEME.send();
        game.wait(2);
        // Even a battle that was won ends up as lost, without a reason. The win survives only in
        // the level record.
        EXPECT_EQ(battle.state, BATTLE_LOST);
        EXPECT_EQ(battle.loseReason, LoseReason::NONE);
        EXPECT_EQ(battle.matchTime, time);
        EXPECT_EQ(MapManager::_instance->objectsLayer->childCount(), 0u);
        EXPECT_EQ(battle.levelRecord->beaten, won);
    }
}

TEST(Battle, AReplayReopensTheEditorWhichLetsGoOfADestroyedRobot) {
    BattleDriver game;
    DataManager& data = *DataManager::getInstance();
    // These have to be set before the level is loaded, since opening the battle is what reads
    // them.
    data.replayRequested = data.editorWasOpen = true;
    data.currentRobotId = 2;
    game.load(skirmish());
    EXPECT_EQ(AIWindow::_instance->robot(), &game.robot(1, 2));
    EXPECT_EQ(data.getCurrentRobot(), &game.robot(1, 2));

    game.start();
    game.robot(1, 2).dead();
    game.wait(0.2);
    EXPECT_EQ(AIWindow::_instance->robot(), nullptr);
    EXPECT_EQ(data.getCurrentRobot(), nullptr);
}

TEST(Battle, OneThatWasNeverShownOrIsReplacedComesApartCleanly) {
    BattleDriver game;
    installLevel(skirmish());
    // The scene is never handed to the frame driver, so one step later it must be gone, along with
    // the shared instances it set up.
    BattleScene::createScene();
    game.step();
    EXPECT_FALSE(BattleLayer::_instance || MapManager::_instance || ObjectManager::_instance);
    EXPECT_EQ(DataManager::getInstance()->battleWorld, nullptr);
    EXPECT_EQ(DataManager::getInstance()->getCurrentRobot(), nullptr);
    // With no battle open there is no map to put an effect on; the call just has to return.
    EffectManager::getInstance()->addHitEffect({});

    game.open();
    game.start();
    game.wait(3);
    // The new battle already exists while the old one fades out, so the old one's teardown must
    // not clear the instances that now belong to the new one.
    frameDriver().replaceScene(BattleScene::createScene(), 0.5f);
    game.waitForScene();
    game.start();
    EXPECT_EQ(game.finish(4), BATTLE_RUNNING);
    // Both robots of team 1 start at 40. A sum below 80 shows that shots are landing in the new
    // battle.
    EXPECT_LT(game.robot(1).hp + game.robot(1, 2).hp, 80);
}

TEST(Battle, SignalsBelongToATeamAndStartOff) {
    BattleDriver game(skirmish());
    BattleLayer& battle = game.battle();
    battle.setSignal(1, 3, true);
    EXPECT_TRUE(battle.checkSignal(1, 3, true));
    // The last argument is the value asked for: team 2's signal 3 is still off although team 1 has
    // set its own.
    EXPECT_TRUE(battle.checkSignal(2, 3, false));
    EXPECT_FALSE(battle.checkSignal(1, 4, true));
}

} // namespace
} // namespace vq::test
