/*
 * Follows a robot from its attributes through its spawn delay, damage, selection and death to the
 * end of the battle, and then replays whole battles. duel() sets two robots four tiles apart in a
 * closed room, and the tests either act on them directly or let programs run. What a dead robot
 * leaves behind is checked too: the tile it occupied, its marks and its place in the lookup. Where
 * the time before the first thought matters, the tests use BattleDriver, because Arena sets every
 * spawn delay to 0.
 */
#include "Arena.h"
#include "battle/robots/RobotZero.h"
#include "engine/render/ProgressBar.h"

#include <gtest/gtest.h>

using namespace engine;

namespace vq::test {
namespace {

TestLevel duel(const TestRobot& player, const TestRobot& enemy = {.team = 2}) {
    return TestLevel({"#########", "#.......#", "#.1...2.#", "#.......#", "#########"})
        .robot('1', player)
        .robot('2', enemy);
}

TEST(Robot, AttributesComeInTensOfPointsAndDefaultToZero) {
    const RobotAttributes attributes = RobotAttributes::parse(
        R"({"hp":12.5,"spd":8,"pct":25,"ptns":[{"bullet_id":3,"damage":5},{"speed":39,"interval":0.5,"range":300}]})");
    EXPECT_EQ(attributes.maxHp, 12.5f);
    // Speeds and sight are multiplied by ten, so 8 becomes 80 and 39 becomes 390, while
    // durability, damage, interval and range stay as written. A negative speed becomes 0.
    EXPECT_EQ(attributes.speed, 80);
    EXPECT_EQ(attributes.sightRadius, 250);
    EXPECT_EQ(attributes.patterns, (std::vector<BulletPattern>{{3, 5, 0, 0, 0}, {0, 0, 390, 0.5f, 300}}));

    EXPECT_EQ(RobotAttributes::parse(R"({"spd":-3})").speed, 0);
    // The closing brace is missing, so the text is not valid JSON and not even its one pattern is
    // taken.
    EXPECT_TRUE(RobotAttributes::parse(R"({"ptns":[{}])").patterns.empty());
}

TEST(Robot, ThinksOnlyAfterItsSpawnDelay) {
    BattleDriver game(duel({.program = program({{fire()}})}));
    game.start();
    // The delay is 2 seconds. At 1.9 the robot has neither run its program nor looked around, and
    // at 2.1 it has done both.
    game.wait(1.9);
    EXPECT_EQ(game.robot(1).attackMode, AttackMode::CEASE_FIRE);
    EXPECT_FALSE(game.robot(1).isEnemyInSight());
    game.wait(0.2);
    EXPECT_EQ(game.robot(1).attackMode, AttackMode::NORMAL_ATTACK);
    EXPECT_TRUE(game.robot(1).isEnemyInSight());
}

TEST(Robot, IsHurtHealedAndDestroyedWithItsMarks) {
    Arena game(duel({}));
    game.step();
    // The reference keeps the robot readable after its death, when the battle itself lets go of
    // it.
    const RefPtr<BaseRobot> victim = &game.enemy();
    const Tile tile = victim->movement.currentTile();
    EXPECT_EQ(MapManager::_instance->getTileOccupiedCount(tile), 1);
    EXPECT_EQ(victim->marks.sightCircle()->position(), victim->position());

    EXPECT_TRUE(victim->hurt(5, {1, 0}, &game.player()));
    EXPECT_EQ(victim->marks.hpBar()->percent(), 75);
    victim->addHp(100);
    // Healing stops at the maximum: 15 + 100 gives 20.
    EXPECT_EQ(victim->hp, 20);

    game.player().contactInterval = 1;
    EXPECT_TRUE(victim->hurt(5, {1, 0}, &game.player()));
    // Within the attacker's contact interval a second blow is refused and takes nothing, so 20 - 5
    // leaves 15.
    EXPECT_FALSE(victim->hurt(5, {1, 0}, &game.player()));
    EXPECT_EQ(victim->hp, 15);

    victim->hurt(1e9, {1, 0}, nullptr);
    // Dying twice and being healed afterwards must change nothing. In particular the tile is given
    // back once, so its count ends at 0 and not below.
    victim->dead();
    victim->addHp(5);
    EXPECT_TRUE(victim->isDead);
    EXPECT_EQ(victim->hp, 0);
    EXPECT_EQ(MapManager::_instance->getTileOccupiedCount(tile), 0);
    EXPECT_EQ(victim->marks.sightCircle(), nullptr);
    EXPECT_FALSE(victim->marks.hpBar()->isVisible());
    game.wait(0.2);
    EXPECT_EQ(game.tryRobot(2), nullptr);
}

TEST(Robot, CanBeDestroyedBeforeItsFirstStepAndOutsideABattle) {
    BattleDriver game(duel({}));
    const Tile tile = MapManager::_instance->tileCoordForPosition(game.robot(2).position());
    // No step has been run, so the tile must have been claimed when the robot was placed and be
    // given back all the same.
    game.robot(2).dead();
    EXPECT_EQ(MapManager::_instance->getTileOccupiedCount(tile), 0);

    // Replacing the scene ends the battle, and the robot made next has to be hurt and die without
    // a BattleLayer to turn to.
    game.show(Scene::create());
    game.step();
    ASSERT_EQ(BattleLayer::_instance, nullptr);
    RobotZero* exhibit = RobotZero::create(SOLDIER, TEAM_PLAYER, 1, false);
    game.scene().addChild(exhibit);
    EXPECT_TRUE(exhibit->hurt(20, {1, 0}, nullptr));
    EXPECT_TRUE(exhibit->isDead);
}

TEST(Robot, SelectionArrowsComeAndGoAsOnePair) {
    Arena game(duel({}));
    BaseRobot& robot = game.player();
    const engine::Node& layer = *MapManager::_instance->marksLayer;
    robot.setIsSelected(true);
    robot.setIsSelected(true);
    // Choosing the robot twice adds one node to the layer, and the two arrows are that node's
    // children.
    ASSERT_EQ(layer.childCount(), 1u);
    EXPECT_EQ(robot.marks.selectionArrows()->childCount(), 2u);
    robot.setIsSelected(false);
    EXPECT_EQ(layer.childCount(), 0u);
    robot.setIsSelected(true);
    robot.dead();
    EXPECT_EQ(layer.childCount(), 0u) << "a wreck is not chosen";
}

TEST(Robot, StandsAndCeasesFireWhenTheBattleIsOver) {
    Arena game(duel({.program = program({{walk(MoveMode::WANDER), fire()}})}).goal(GoalType::HOLD_FOR_TIME, 1));
    ASSERT_EQ(game.finish(), BATTLE_WON);
    const Vec2 end = game.player().position();
    game.wait(0.9);
    EXPECT_EQ(game.player().position(), end);
    EXPECT_EQ(game.player().attackMode, AttackMode::CEASE_FIRE);
}

TEST(Robot, BadAttributesDoNoHarm) {
    // Both conditions compare percentages, of the maximum durability and of the sight radius.
    // Several of the attributes below leave one of these at zero, where a plain division would
    // fail.
    const std::string restless = program({{walk(MoveMode::SIDESTEP), fire()},
                                          {when(ConditionId::CHECK_HP, ComparisonOp::OP_EQUAL, 0),
                                           when(ConditionId::CHECK_TARGET_DISTANCE, ComparisonOp::OP_EQUAL, 0)}});
    const char* const harmless[] = {"not json", R"({"hp":5,"pct":50})", R"({"hp":5,"ptns":[{"bullet_id":21}]})",
                                    R"({"hp":5,"pct":-9,"ptns":[{"bullet_id":-1,"damage":1,"speed":50}]})"};
    for (const char* attributes : harmless) {
        Arena game(duel({.program = restless, .attributes = attributes}));
        game.wait(1);
        EXPECT_TRUE(game.bullets().empty()) << attributes;
        // Each pattern with an impossible bullet id is reported once in the whole second, not once
        // per shot. The first two texts have no patterns and must report nothing.
        EXPECT_EQ(game.takeProblems().size(), game.player().weapon.patterns.size()) << attributes;
        EXPECT_EQ(game.player().getHpPercentage(), game.player().maxHp > 0 ? 100 : 0) << attributes;
    }

    // 1e99 is far beyond what a float can hold. The player must still be on the map after a second
    // of moving at such a speed.
    const char* absurd = R"({"hp":1e99,"spd":1e99,"pct":1e99,"ptns":[{"damage":1e99,"speed":1e99,"range":1e99}]})";
    Arena game(duel({.program = restless, .attributes = absurd}));
    game.wait(1);
    EXPECT_EQ(game.tryRobot(2), nullptr);
    EXPECT_FALSE(MapManager::_instance->isOutOfMap(game.player().position()));
    EXPECT_EQ(RobotZero::create(23, 1, 1, false), nullptr);
}

TEST(Robot, BattlePlaysOutTheSameForOneSeedWhetherDrawnOrNot) {
    const std::string brawl =
        program({{walk(MoveMode::WANDER)}, {when(ConditionId::IS_ALERT), walk(MoveMode::SIDESTEP), fire()}});
    const auto level = TestLevel({"############", "#1...#....2#", "#1........2#", "#1...~....2#", "############"})
                           .robot('1', {.program = brawl, .hp = 8})
                           .robot('2', {.team = 2, .program = brawl, .hp = 8, .bulletId = RobotBullet::EXPLOSIVE_ID});
    const auto play = [&](unsigned seed, bool drawn) {
        Arena game(level, {.pixels = {320, 180}, .seed = seed});
        std::vector<float> history;
        for (int i = 0; i < 30; ++i) {
            // Thirty rounds of 20 steps are ten seconds. Position and durability of each robot
            // still listed go into the history, so a death at another time changes its length as
            // well as its values.
            game.step(20);
            if (drawn)
                game.draw();
            for (const BaseRobot* robot : ObjectManager::_instance->robots())
                history.insert(history.end(), {robot->position().x, robot->position().y, robot->hp});
        }
        // Six robots start. Fewer at the end means that deaths were part of what is compared.
        EXPECT_LT(ObjectManager::_instance->robots().size(), 6u) << "the fight should have cost somebody's life";
        return history;
    };
    const std::vector<float> first = play(7, false);
    // The floats have to match exactly, so drawing must not touch the state of the battle or its
    // random numbers. The other seed must give another history, or the match would prove nothing.
    EXPECT_EQ(play(7, true), first);
    EXPECT_NE(play(8, false), first);
}

} // namespace
} // namespace vq::test
