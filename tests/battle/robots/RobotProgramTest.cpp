/*
 * Runs short programs on one robot and reads which chips passed. run() loads the text, listens for
 * chip results during a single step and joins those of the player's first robot into a string, and
 * passes() and comparisons() are built on it. Each call moves the battle on by a step, and
 * signals, modes and positions carry over from one call to the next within a test.
 */
#include "Arena.h"
#include "battle/program/ChipResultEvent.h"
#include "battle/program/ProgramDocument.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace engine;

namespace vq::test {
namespace {

using enum ConditionId;
using enum ComparisonOp;

/// Runs programs on the player's first robot. It has 15 of 20 durability and a sight of 512, and
/// sees a friend and two enemies, of which the second is nearer: 4 tiles off, with 8 of 20, facing up.
class RobotProgramTest : public testing::Test {
protected:
    /// One step's chip results: "0+ 1-" when chip 0 passed and chip 1 failed.
    std::string run(const std::string& text) {
        game.player().loadAI(text);
        std::vector<std::string> results;
        // The listener writes into a local vector, so it must not outlive this call. Other robots'
        // results arrive through the same event and are filtered out by id.
        const Connection listener = EVENT_CHIP_RESULT.listen([&](const ChipResultEvent& event) {
            if (event.robotId == game.player().objectId)
                results.push_back(fmt::format("{}{}", event.uid, event.result == ChipResultEvent::PASSED ? '+' : '-'));
        });
        game.step();
        return fmt::format("{}", fmt::join(results, " "));
    }

    // The only chip of a program gets uid 0, so "0+" is the whole answer. A chip that gives no
    // result at all counts as not passing.
    bool passes(const ChipInfo& condition) { return run(program({{condition}})) == "0+"; }

    /// Which of <, >, <=, >=, = and != pass: "001110" when the robot's answer equals `number`.
    std::string comparisons(ConditionId id, int number, const std::string& data = {}) {
        std::string passed;
        // Asks once for each operator, so one call takes six steps, a tenth of a second.
        for (int op = 0; op < 6; ++op)
            passed += passes(when(id, ComparisonOp{op}, number, data)) ? '1' : '0';
        return passed;
    }

    void removeEnemies() {
        game.enemy(1).dead();
        game.enemy(2).dead();
        // An alert lasts 3 seconds beyond its cause, so after 3.1 the robot is no longer alert
        // either.
        game.wait(3.1);
    }

    static constexpr const char* EQUAL = "001110";
    // The robot's answer is below the number, so <, <= and != pass: an answer of 4 held against 5,
    // for instance.
    static constexpr const char* LESS = "101001";
    static constexpr const char* GREATER = "010101";

    Arena game{TestLevel({"##########", "#.f....x.#", "#.1...2..#", "#........#", "#.A......#", "##########"})
                   .robot('1', {.sight = 512, .keys = {{"hp", "15"}}})
                   .robot('f')
                   .robot('x', {.team = 2})
                   .robot('2', {.team = 2, .keys = {{"hp", "8"}, {"angle", "90"}}})};
};

TEST_F(RobotProgramTest, ComparingConditionsReadTheirNumbers) {
    game.wait(4);
    // Match time has to come first: its 18 steps take 0.3 seconds and stay within the fourth
    // second, while the whole table takes 2.4. Durability is a percentage, 15 of 20 and 8 of 20,
    // and so is the distance, 256 of the 512 points of sight.
    const std::pair<ConditionId, int> answers[] = {
        {CHECK_MATCH_TIME, 4}, {CHECK_HP, 75},          {VISIBLE_ENEMY_COUNT, 2},    {VISIBLE_FRIEND_COUNT, 1},
        {CHECK_TARGET_HP, 40}, {CHECK_TARGET_INDEX, 2}, {CHECK_TARGET_DISTANCE, 50}, {CHECK_TARGET_DIRECTION, 9},
    };
    for (const auto& [id, answer] : answers) {
        SCOPED_TRACE(numberOf(id));
        EXPECT_EQ(comparisons(id, answer), EQUAL);
        EXPECT_EQ(comparisons(id, answer + 1), LESS);
        EXPECT_EQ(comparisons(id, answer - 1), GREATER);
    }
    EXPECT_TRUE(passes(when(SEE_ENEMY)));
    EXPECT_TRUE(passes(when(IS_ALERT)));
    // Operators run from 0 to 5, so this one does not pass although the number is right.
    EXPECT_FALSE(passes(when(CHECK_HP, ComparisonOp{6}, 75)));
}

TEST_F(RobotProgramTest, QuestionsAboutAMissingTargetFailWhateverTheOperator) {
    // This step lets the robot find a target, so that there is one to lose.
    game.step();
    removeEnemies();
    for (const ConditionId id : {CHECK_TARGET_HP, CHECK_TARGET_DISTANCE, CHECK_TARGET_DIRECTION})
        EXPECT_EQ(comparisons(id, 5), "000000") << numberOf(id);
    // Unlike the other questions, the index has an answer without a target, 0, and is compared as
    // usual.
    EXPECT_EQ(comparisons(CHECK_TARGET_INDEX, 0), EQUAL);
    EXPECT_FALSE(passes(when(SEE_ENEMY)));
    EXPECT_FALSE(passes(when(IS_ALERT)));
}

TEST_F(RobotProgramTest, TargetDirectionIsAClockThatPointsAwayFromTheRobot) {
    game.step();
    // The enemy stands to the right, so a heading of 0 degrees points away and is hour 0. An hour
    // is 30 degrees and runs clockwise: 20 degrees is -0.67 hours, rounded to -1, which is 11,
    // while 10 degrees rounds to 0.
    for (const auto& [degrees, hour] : {std::pair{0, 0}, {10, 0}, {20, 11}, {-20, 1}, {-90, 3}, {180, 6}}) {
        game.enemy(2).moveDirection = Vec2::fromAngle(toRadians(static_cast<float>(degrees)));
        EXPECT_EQ(game.player().getTargetDirection(), hour) << degrees;
    }
}

TEST_F(RobotProgramTest, WaypointDistanceCountsTilesBeyondReachWithATenthOfSlack) {
    const Vec2 waypoint = game.player().position() - Vec2{0, 128};
    const std::pair<float, const char*> cases[] = {{1.85f, LESS}, {1.95f, EQUAL}, {2.05f, EQUAL}, {2.15f, GREATER}};
    for (const auto& [tiles, expected] : cases) {
        // The distance counts from 32 points off the waypoint, in tiles of 64. For 1.95 the robot
        // stands 156.8 points away, within a tenth of 2 tiles and so equal to it. It has no walk
        // chip and stays there through all six steps.
        game.player().setPosition(waypoint + Vec2{32 + tiles * 64, 0});
        EXPECT_EQ(comparisons(CHECK_WAYPOINT_DISTANCE, 2, "A"), expected) << tiles;
    }
    // A waypoint that is not on the map is at distance 0.
    EXPECT_EQ(comparisons(CHECK_WAYPOINT_DISTANCE, 0, "Q"), EQUAL);
    EXPECT_EQ(comparisons(CHECK_WAYPOINT_DISTANCE, 0, ""), EQUAL);
}

TEST_F(RobotProgramTest, SignalsActAtOnceAndWithinOneTeam) {
    const ChipInfo isOn = when(CHECK_SIGNAL, {}, 3, "");
    const ChipInfo isOff = when(CHECK_SIGNAL, {}, 3, "0");
    // The same question fails as chip 0 and passes as chip 3, because the command between them
    // takes effect before the next line is read.
    EXPECT_EQ(run(program({{isOn}, {isOff, command(CommandId::SET_SIGNAL, 3, "1")}, {isOn}, {isOff}})),
              "0- 1+ 2+ 3+ 4-");
    EXPECT_TRUE(game.player(2).checkSignal(3, "1"));
    EXPECT_FALSE(game.player(2).checkSignal(4, "1"));
    EXPECT_FALSE(game.enemy().checkSignal(3, "1"));
    // The signal is still on from the first run, and "x" turns it off.
    EXPECT_EQ(run(program({{command(CommandId::SET_SIGNAL, 3, "x")}, {isOn}})), "0+ 1-");
}

TEST_F(RobotProgramTest, LineStopsAtItsFirstFailureAndGuardsItsNestedLines) {
    const ChipInfo yes = when(SEE_ENEMY);
    const ChipInfo no = when(CHECK_HP, OP_EQUAL, 0);
    const ChipInfo act = command(CommandId::SET_AIMING_OFFSET, 1);
    // Chips are numbered through all lines. Chip 1 fails and takes 2, 3 and the nested 4 with it.
    // Chip 6 fails and stops only 7, which is nested below it, while 8 is back under 5 and runs.
    EXPECT_EQ(run(program({{yes, no, yes, act}, nested({act}), {yes}, nested({no}), nested({act}, 2), nested({act})})),
              "0+ 1- 5+ 6- 8+");
    EXPECT_EQ(game.player().chipCount, 9);
    EXPECT_EQ(game.player().lineCount, 6);
}

TEST_F(RobotProgramTest, LastCommandDecidesAndHoldsThroughNewAndBrokenPrograms) {
    run(program({{walk(MoveMode::WANDER), fire()}, {walk(MoveMode::PATROL), fire(AttackMode::CEASE_FIRE)}}));
    EXPECT_EQ(game.player().moveMode(), MoveMode::PATROL);
    EXPECT_TRUE(game.bullets().empty());

    // Text that cannot be read leaves the old program in place, so its four chips report again.
    EXPECT_EQ(run("[broken"), "0+ 1+ 2+ 3+");
    EXPECT_EQ(game.player().lineCount, 2);
    EXPECT_EQ(run(R"({"ai":[{}]})"), "");
    EXPECT_EQ(game.player().lineCount, 0);
    // An empty program does replace the old one, but gives no command, and the last mode holds.
    EXPECT_EQ(game.player().moveMode(), MoveMode::PATROL);
}

TEST_F(RobotProgramTest, MeaninglessChipsAreSkippedButCounted) {
    // An unknown cid and an operator of 6 neither pass nor fail, so they do not stop the line as a
    // failed condition would. One of the five chips reports a result.
    EXPECT_EQ(run(R"({"ai":[{"conds":[{"uid":1,"cid":99},{"uid":2,"cid":11,"op":6},{"uid":-1,"cid":2}],)"
                  R"("comds":[{"cid":1,"param":6},{"uid":5,"cid":1,"param":4}]}]})"),
              "0+");
    EXPECT_EQ(game.player().chipCount, 5);
    EXPECT_EQ(game.player().moveMode(), MoveMode::PATROL);
}

TEST_F(RobotProgramTest, AbsurdNestingIsCutOff) {
    constexpr int DEPTH = 100000;
    std::string text = R"({"ai":[)";
    for (int i = 0; i < DEPTH; ++i)
        text += R"({"conds":[{"cid":2}],"children":[)";
    // One more pair of brackets than there are lines, for the outermost object and its array.
    for (int i = 0; i <= DEPTH; ++i)
        text += "]}";
    // Indents from 0 to MAX_INDENT are kept, which makes one line more than the limit itself.
    EXPECT_EQ(std::ranges::count(run(text), '+'), ProgramDocument::MAX_INDENT + 1);
}

} // namespace
} // namespace vq::test
