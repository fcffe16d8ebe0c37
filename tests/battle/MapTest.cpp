/*
 * Checks what a battle makes of its map: rules from the properties, objects on their tiles, walls
 * to bounce off, outlines and lights on the floor, and a way back when the map cannot be loaded.
 * Most tests vary the small level from room(), open it with a BattleDriver and then read the
 * result through map() or DataManager. The driver has to come first, since map() reaches into the
 * manager of the open battle.
 */
#include "battle/EffectManager.h"
#include "battle/map/LevelRules.h"
#include "battle/map/MapManager.h"
#include "battle/objects/LockedTargetObject.h"
#include "battle/objects/ObjectManager.h"
#include "battle/objects/Obstacle.h"
#include "battle/objects/Waypoint.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "core/scene/TransScene.h"
#include "effects/sparks/SparkBatchNode.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"
#include "engine/tilemap/TileMap.h"
#include "support/BattleDriver.h"
#include "support/Campaign.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace vq::test {
namespace {

// The places are chosen for the bounce test: 'w' lies under the top wall, 'x' over the bottom one,
// 'A' and 'B' beside the left and right ones. The '~' is a gap that cuts 'A' off from 'B'.
TestLevel room() {
    return TestLevel({"#######", //
                      "#1.w.2#", //
                      "#A..~B#", //
                      "#C.x..#", //
                      "#######"});
}

// Looked up anew on each call, so it follows the driver from one loaded battle to the next.
// Without a battle there is nothing to dereference.
MapManager& map() {
    return *MapManager::_instance;
}

TEST(Map, ItsPropertiesGiveGoalsAndBansAndSkipWhatIsMalformed) {
    BattleDriver game(room()
                          .goal(GoalType::RESTRICT_TIME, 40)
                          .property("goal_3_id", "1")
                          .property("ban_command", "3, 5,")
                          .property("ban_condition", "x,,2 eyes,1e99")
                          .property("ban_module", "2,2,4")
                          .property("tile_id", "7")
                          .robot('1'));
    // A lone goal_3_id adds no goal. Spaces and a trailing comma in a ban list do no harm, a
    // repeated entry counts once, and of the four odd condition entries just one gives a ban.
    DataManager& data = *DataManager::getInstance();
    ASSERT_EQ(data.currentLevel()->goals.size(), 1u);
    EXPECT_EQ(data.currentLevel()->goals[0].param, 40);
    EXPECT_THAT(data.getBannedCommands(), ElementsAre(CommandId{3}, CommandId{5}));
    EXPECT_THAT(data.getBannedConditions(), ElementsAre(ConditionId::SEE_ENEMY));
    EXPECT_THAT(data.getBannedModules(), ElementsAre(MODULE_CLIPBOARD, MODULE_ADD_LINE));
    EXPECT_EQ(map().themeId, 7);

    // DataManager outlives the battle, so loading a map without bans has to empty the lists the
    // last map filled.
    game.load(room());
    EXPECT_TRUE(data.getBannedCommands().empty() && data.getBannedModules().empty());
}

TEST(Map, TheLastCampaignLevelAloneHasItsBridge) {
    BattleDriver game;
    // Level 29 is the counter-check: it must have no Sprite directly under the tile map, which is
    // how the bridge is recognised.
    for (const int number : {29, 30}) {
        DataManager::getInstance()->currentLevelKey = campaignLevelKey(number);
        game.open();
        const auto isPicture = [](const Node* layer) { return dynamic_cast<const Sprite*>(layer) != nullptr; };
        EXPECT_EQ(std::ranges::any_of(map().tileMap->children(), isPicture), number == 30);
    }
}

TEST(Map, ACampaignMapAloneLimitsTheHelp) {
    BattleDriver game(room().property("max_help_index", "2"));
    DataManager& data = *DataManager::getInstance();
    EXPECT_EQ(data.maxHelpIndex, data.helpItemCount);

    // The same properties are applied again by hand, now as for a campaign level. The record is
    // only there to be filled; the limit itself ends up in DataManager.
    data.playerLevelMode = false;
    LevelDataConfig record;
    applyLevelRules(map().tileMap->properties(), record);
    EXPECT_EQ(data.maxHelpIndex, 2);
}

TEST(Map, SpawnsItsObjectsInOrderWithTheirSettings) {
    const MapKeys steered{{"user_control", "1"}, {"angle", "180"}, {"hp", "5"}};
    const TestLevel level = room()
                                .robot('1', {.keys = steered})
                                .robot('2', {.keys = steered})
                                .object('w', "wall")
                                .object('x', "waypoint", {{"name", "d"}, {"type", "1"}})
                                .object('x', "waypoint", {{"name", "ef"}});
    BattleDriver game(level);
    // Ids count from 1, so exactly one object was registered ahead of the first robot, and a
    // change in the spawn order would show here. Both robots carry user_control, but only the
    // first is put under manual control.
    const BaseRobot& first = game.robot(1, 1);
    EXPECT_EQ(first.objectId, 2);
    EXPECT_EQ(first.position(), level.pointOf('1'));
    EXPECT_NEAR(first.aimDirection.x, -1, 1e-5);
    EXPECT_EQ(first.hp, 5);
    EXPECT_TRUE(first.manualControl);
    EXPECT_FALSE(game.robot(1, 2).manualControl);

    // The letters A, B and C in the room are waypoints by themselves. The one named "d" is the
    // fourth, found as 'D' and hidden, while "ef" is left out because a name is a single letter.
    // Asking about 'Z', which does not exist, gives false.
    EXPECT_EQ(map().waypoints.size(), 4u);
    EXPECT_FALSE(map().findWaypoint('D')->isVisible());
    EXPECT_TRUE(map().isWaypointsConnectable('A', 'C'));
    EXPECT_FALSE(map().isWaypointsConnectable('A', 'B'));
    EXPECT_FALSE(map().isWaypointsConnectable('A', 'Z'));

    // The obstacle turns its tile into wall. After dead() one step has to pass before the test
    // expects the tile free and the object gone.
    EXPECT_EQ(map().getTileMetaFlag(level.tileOf('w')), META_WALL);
    game.shown<Obstacle>()->dead();
    game.step();
    EXPECT_EQ(map().getTileMetaFlag(level.tileOf('w')), META_FREE);
    EXPECT_FALSE(game.shown<Obstacle>());
}

TEST(Map, AnObjectOutsideItOrOfNoKnownTypeIsLeftOut) {
    const MapKeys soldier{{"robot_id", "35"}, {"group_id", "2"}};
    // Column 7 is the first one past a room seven tiles wide. Row 1000000000 times a tile of 64
    // would overflow a 32-bit int, so the check has to hold for such numbers too.
    BattleDriver game(room()
                          .robot('1')
                          .robot('2', {.team = 2, .type = 99})
                          .objectAt({-1, 2}, "robot_zero", soldier)
                          .objectAt({7, 1}, "wall")
                          .objectAt({2, 1000000000}, "portal")
                          .goal(GoalType::DEFEAT_ALL));
    const auto problems = game.takeProblems();
    EXPECT_THAT(problems, testing::Contains(HasSubstr("outside the map")).Times(3));
    EXPECT_THAT(problems, testing::Contains(HasSubstr("unknown robot_id")));
    // Neither the robot of unknown type nor the enemy in column -1 may count as alive; otherwise
    // DEFEAT_ALL could not be met within a second.
    game.start();
    EXPECT_EQ(game.finish(1), BATTLE_WON);
}

TEST(Map, OneThatCannotBeLoadedLeadsBackWithAMessage) {
    std::string noMeta = room().tmx();
    // Were the word not found, replace would throw std::out_of_range, so the test cannot go on
    // with an undamaged map.
    noMeta.replace(noMeta.find("meta"), 4, "beta");
    BattleDriver game;
    for (const std::string& text : {std::string(), std::string("<map"), noMeta}) {
        // Installed afresh in each round, because the round before removed or overwrote the map
        // file.
        installLevel(room());
        const DataManager& data = *DataManager::getInstance();
        const std::string file = data.levelFolder(data.currentLevelKey) + "map.tmx";
        // An empty text removes the file instead of writing it, which covers a map that is not
        // there at all.
        ASSERT_TRUE(text.empty() ? files::remove(file) : files::write(file, text));
        TransScene::transTo(SCENE_BATTLE);
        game.waitForScene();
        EXPECT_FALSE(game.battle().isLoaded());
        EXPECT_THAT(game.takeProblems(), testing::Contains(HasSubstr("map.tmx")));

        game.tap("button_ok");
        game.wait(0.5);
        game.waitForScene();
        EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_PLAYER_LEVELS);
    }
}

TEST(Map, AMissingCampaignMapLeadsBackToTheLevelMap) {
    BattleDriver game;
    giveConsent();
    DataManager& data = *DataManager::getInstance();
    data.currentLevelKey = "lost";
    // The level has a record but no map, so that the map is what fails to load.
    data.levelConfigs.emplace(data.currentLevelKey, LevelDataConfig{});
    goTo(game, SCENE_BATTLE);
    EXPECT_THAT(game.takeProblems(), testing::Contains(HasSubstr("map.tmx")));
    game.tap("button_ok");
    game.wait(0.5);
    waitForScreen(game);
    EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_MAIN);
    EXPECT_EQ(MainScene::init_layout, LEVEL_LAYOUT);
}

TEST(Map, ObjectsMeetWallsWithTheirCornersAndBounceOffTheSideTheyEnter) {
    const TestLevel level = room();
    BattleDriver game(level);
    LockedTargetObject* object = LockedTargetObject::create();
    object->radius = 20;
    // The point is 12 inside the left edge of B's tile, half of 64 less 20. With a radius of 20
    // the object reaches 8 into the gap, which is refused when the last argument is false, unless
    // the object can cross barriers.
    const Vec2 besideGap = level.pointOf('B') - Vec2{20, 0};
    EXPECT_TRUE(map().isValidMovement(object, besideGap, true));
    EXPECT_FALSE(map().isValidMovement(object, besideGap, false));
    object->canCrossBarrier = true;
    EXPECT_TRUE(map().isValidMovement(object, besideGap, false));

    // A step of 40 passes the tile's edge at 32 while the 10 sideways stays within it, so exactly
    // one side is entered. The part of the direction that faces this side is turned away from it,
    // not just negated: {1, 4} at the bottom wall already leads away and stays as it is.
    const auto bounce = [&](char from, Vec2 step, Vec2 direction) {
        object->setPosition(level.pointOf(from));
        object->moveDirection = direction;
        return map().getWallReflection(object, level.pointOf(from) + step);
    };
    EXPECT_EQ(bounce('x', {10, -40}, {1, -4}), (Vec2{1, 4}));
    EXPECT_EQ(bounce('x', {10, -40}, {1, 4}), (Vec2{1, 4}));
    EXPECT_EQ(bounce('w', {10, 40}, {1, 4}), (Vec2{1, -4}));
    EXPECT_EQ(bounce('B', {40, 10}, {4, 1}), (Vec2{-4, 1}));
    EXPECT_EQ(bounce('A', {-40, 10}, {-4, 1}), (Vec2{4, 1}));
}

TEST(Map, EveryIslandOfFloorIsOutlined) {
    // The single tile has 4 edges and 4 corners, the pair 6 and 4. The floor tile in the corner of
    // the map adds to neither sum.
    BattleDriver game(TestLevel({"~~~~~~", "~.~..~", "~~~~~."}));
    std::vector<std::size_t> sprites;
    for (const Node* layer : map().tileMap->children())
        if (dynamic_cast<const SpriteBatch*>(layer))
            sprites.push_back(layer->childCount());
    EXPECT_EQ(sprites.at(0), 4u + 6u) << "edges";
    EXPECT_EQ(sprites.at(1), 4u + 4u) << "corners";
}

TEST(MapEffects, TheFloorLightsUnderThePlayersOwnRobotsAndFadesBehindThem) {
    const TestLevel level =
        TestLevel({"1.x..n..2...y"}).robot('1').robot('n', {.keys = {{"npc", "1"}}}).robot('2', {2});
    BattleDriver game(level);
    // Gives the opacity of a light at exactly this point, or -1 if there is none. Lights with a
    // running action are passed over, since their opacity may be changing.
    const auto steadyLightAt = [&](Vec2 point) {
        for (const Node* light : map().effectLayers.tileLights->children())
            if (light->position() == point && light->actionCount() == 0)
                return static_cast<int>(light->opacity());
        return -1;
    };
    game.wait(1);
    EXPECT_NEAR(steadyLightAt(level.pointOf('1')), 250, 6);
    EXPECT_NEAR(steadyLightAt(level.pointOf('1') + Vec2{64, 0}), 123, 6);
    for (const char dark : {'x', 'n', '2'})
        EXPECT_EQ(steadyLightAt(level.pointOf(dark)), -1) << dark;

    // The light left behind fades evenly: about half of 250 remains after two seconds, and after
    // four it is gone.
    game.robot(1).setPosition(level.pointOf('y'));
    game.wait(2);
    EXPECT_NEAR(steadyLightAt(level.pointOf('1')), 128, 8);
    game.wait(2.1);
    EXPECT_EQ(steadyLightAt(level.pointOf('1')), -1);
}

TEST(MapEffects, ABurstHasABound) {
    BattleDriver game(room());
    // The huge count is cut to the bound and the negative one adds nothing, so the atlas holds one
    // full burst.
    EffectManager::getInstance()->addSparkEffect({}, 2000000000, 800, 0, 360);
    EffectManager::getInstance()->addSparkEffect({}, -5, 800, 0, 360);
    EXPECT_EQ(map().effectLayers.sparks->atlas().size(), std::size_t{EffectManager::MAX_SPARKS_PER_BURST});
}

} // namespace
} // namespace vq::test
