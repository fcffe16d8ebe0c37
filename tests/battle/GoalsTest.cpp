/*
 * Checks how goals decide a battle, first as a bare rule and then in play. The first test hands
 * goals and made-up facts straight to evaluateGoals, so it needs no map. The second builds small
 * levels on a shared arena, has BattleDriver load, start and finish each, and reads the outcome
 * from the battle itself.
 */
#include "battle/Goals.h"

#include "support/BattleDriver.h"

#include <gtest/gtest.h>

namespace vq::test {
namespace {

using enum GoalType;

constexpr const char* FIRE = R"({"ai":[{"comds":[{"cid":2,"param":1}]}]})";
constexpr const char* WALK_TO_A = R"({"ai":[{"comds":[{"cid":1,"param":8,"data":"A"}]}]})";
// One key serves three goals: on a robot it marks whom to defeat or protect, on a waypoint the
// place to reach.
const MapKeys MARKED{{"is_target", "1"}};

TEST(Goals, ALossGoesBeforeAWinAndTheLimitsAreExact) {
    const Verdict won{BATTLE_WON};
    const auto lost = [](LoseReason reason) { return Verdict{BATTLE_LOST, reason}; };
    // With no goals a living team has won. Win goals must be met together: at 29.99 of 30 seconds,
    // dead enemies are not enough. Holding wins at exactly 30, while a limit of 60 is broken only
    // past it. Among losses, a destroyed team comes before the time limit, and that before a lost
    // target, which counts only if a goal protects it.
    const struct {
        std::vector<GoalConfig> goals;
        BattleFacts facts;
        Verdict verdict;
    } cases[] = {
        {{}, {}, won},
        {{}, {.playerTeamDead = true}, lost(LoseReason::FAIL_DESTROYED)},
        {{{RESTRICT_DURABILITY}, {GoalType{99}}}, {}, won},
        {{{DEFEAT_ALL}}, {.playerTeamDead = true, .allEnemiesDead = true}, lost(LoseReason::FAIL_DESTROYED)},
        {{{DEFEAT_ALL}}, {.allEnemiesDead = true, .protectFailed = true}, won},
        {{{DEFEAT_ALL}, {PROTECT_TARGET}},
         {.allEnemiesDead = true, .protectFailed = true},
         lost(LoseReason::FAIL_TARGET_DESTROYED)},
        {{{HOLD_FOR_TIME, 30}}, {.matchTime = 30}, won},
        {{{HOLD_FOR_TIME, 30}, {DEFEAT_ALL}}, {.matchTime = 29.99f, .allEnemiesDead = true}, {}},
        {{{DEFEAT_ALL}, {RESTRICT_TIME, 60}}, {.matchTime = 60}, {}},
        {{{PROTECT_TARGET}, {RESTRICT_TIME, 60}},
         {.matchTime = 60.01f, .protectFailed = true},
         lost(LoseReason::FAIL_TIME_UP)},
        {{{RESTRICT_TIME, 60}}, {.matchTime = 61, .playerTeamDead = true}, lost(LoseReason::FAIL_DESTROYED)},
    };
    // Bound by reference, since the row's number is its address less the start of the table.
    for (const auto& test : cases)
        EXPECT_EQ(evaluateGoals(test.goals, test.facts), test.verdict) << "case " << &test - cases;
}

/// '1' sees '2', and nobody sees '3'.
TestLevel arena() {
    // The wall in column 5 shuts '3' and 'B' off from the left side.
    return TestLevel({"#########", //
                      "#1..2#.3#", //
                      "#..A.#.B#", //
                      "#########"});
}

TEST(Goals, EachDecidesARealBattle) {
    const TestRobot gunner{.program = FIRE, .damage = 10};
    const TestRobot enemyGunner{.team = 2, .program = FIRE, .damage = 10};
    const TestRobot markedEnemy{.team = 2, .keys = MARKED};
    // In "ally lost" the player's second robot sits behind the wall and survives, so the reason is
    // the lost target and not a destroyed team.
    const struct {
        const char* what;
        TestLevel level;
        BattleState state;
        LoseReason reason = LoseReason::NONE;
    } cases[] = {
        {"all defeated", arena().robot('1', gunner).robot('2', {.team = 2}).goal(DEFEAT_ALL), BATTLE_WON},
        {"a third team is left",
         arena().robot('1', gunner).robot('2', markedEnemy).robot('3', {.team = 3}).goal(DEFEAT_ALL), BATTLE_RUNNING},
        {"target defeated",
         arena().robot('1', gunner).robot('2', markedEnemy).robot('3', {.team = 2}).goal(DEFEAT_TARGET), BATTLE_WON},
        {"target out of reach",
         arena().robot('1', gunner).robot('2', {.team = 2}).robot('3', markedEnemy).goal(DEFEAT_TARGET),
         BATTLE_RUNNING},
        {"held", arena().robot('1').goal(HOLD_FOR_TIME, 3), BATTLE_WON},
        {"destroyed", arena().robot('1').robot('2', enemyGunner).goal(HOLD_FOR_TIME, 9), BATTLE_LOST,
         LoseReason::FAIL_DESTROYED},
        {"time up", arena().robot('1').robot('3', {.team = 2}).goal(DEFEAT_ALL).goal(RESTRICT_TIME, 3), BATTLE_LOST,
         LoseReason::FAIL_TIME_UP},
        {"ally lost",
         arena().robot('1', {.keys = MARKED}).robot('3').robot('2', enemyGunner).goal(DEFEAT_ALL).goal(PROTECT_TARGET),
         BATTLE_LOST, LoseReason::FAIL_TARGET_DESTROYED},
        {"reached", arena().robot('1', {.program = WALK_TO_A}).waypoint('A', MARKED).goal(REACH_LOCATION), BATTLE_WON},
        {"one of two reached",
         arena().robot('1', {.program = WALK_TO_A}).waypoint('A', MARKED).waypoint('B', MARKED).goal(REACH_LOCATION),
         BATTLE_RUNNING},
        {"reached by the enemy",
         arena().robot('3').robot('1', {.team = 2, .program = WALK_TO_A}).waypoint('A', MARKED).goal(REACH_LOCATION),
         BATTLE_RUNNING},
    };
    BattleDriver game;
    for (const auto& [what, level, state, reason] : cases) {
        SCOPED_TRACE(what);
        const BattleLayer& battle = game.load(level);
        game.start();
        EXPECT_EQ(game.finish(10), state);
        EXPECT_EQ(battle.loseReason, reason);
        // Shows that the clock got past the warm-up, so that no outcome, BATTLE_RUNNING included,
        // comes from a battle that stood still.
        EXPECT_GT(battle.matchTime, BattleDriver::WARM_UP_SECONDS);
    }
}

} // namespace
} // namespace vq::test
