/*
 * Checks the rules, written as JSON, that say whether a team's programs follow the idea of a
 * level. ruleOf parses a rule, teamOf turns program texts into a team, and holds gives the
 * verdict. The programs defined at the top are shared by the tests, and each is shaped to satisfy
 * some rules and just miss others. Single programs come first, then comparisons between robots,
 * then malformed rules, and at the end the rules and solutions that come with the campaign levels.
 */
#include "IdeaRule.h"
#include "Search.h"
#include "core/DataManager.h"
#include "core/chips/ChipCatalogue.h"
#include "engine/io/Json.h"
#include "support/Solution.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vq::test {
namespace {

using namespace search;
using enum ComparisonOp;

const ChipCatalogue& catalogue() {
    static const ChipCatalogue chips;
    return chips;
}

IdeaRule ruleOf(std::string_view text) {
    // Both steps may throw on bad text, which the test of rejected rules relies on.
    const engine::Json json = engine::Json::parse(text);
    return IdeaRule::parse(json.root());
}

Team teamOf(const std::vector<std::string>& texts) {
    Team team;
    int robot = 0;
    for (const std::string& text : texts)
        team[++robot] = ProgramDocument::parse(text, catalogue()).value();
    return team;
}

// The programs of a small team, each of which makes some rules hold and others not.
const std::string WALK_AND_FIRE = program({{walk(MoveMode::WAYPOINT, "AB"), fire()}});
// The same letters as in WALK_AND_FIRE in another order, which makes it a different route.
const std::string WALK_OTHER_WAY = program({{walk(MoveMode::WAYPOINT, "BA"), fire()}});
// The first line always walks, and the second replaces that move with standing once an enemy is
// seen.
const std::string STOP_ON_SIGHT =
    program({{walk(MoveMode::WAYPOINT, "AB&")}, {when(ConditionId::SEE_ENEMY), walk(MoveMode::STAND), fire()}});
// The third line is nested under the second, so its count condition is the one that a rule on
// nesting looks at.
const std::string NESTED_COUNT =
    program({{walk(MoveMode::PATHFINDING, "B")},
             {when(ConditionId::SEE_ENEMY), fire()},
             nested({when(ConditionId::VISIBLE_ENEMY_COUNT, OP_GREATER_OR_EQ, 2), walk(MoveMode::RETREAT)})});
const std::string REPAIR = program({{walk(MoveMode::WAYPOINT, "B"), fire()},
                                    {when(ConditionId::CHECK_HP, OP_LESS_THAN, 40), walk(MoveMode::WAYPOINT, "A")}});
// Sets signal 2 without reading it; READS_SIGNAL is its counterpart on another robot.
const std::string SETS_SIGNAL =
    program({{walk(MoveMode::WAYPOINT, "A")}, {when(ConditionId::SEE_ENEMY), command(CommandId::SET_SIGNAL, 2, "1")}});
const std::string READS_SIGNAL =
    program({{when(ConditionId::CHECK_SIGNAL, OP_LESS_THAN, 2, "1"), walk(MoveMode::TRACE)}});
// Sets and reads signal 3 within one program, which is what "self" asks for.
const std::string REMEMBERS = program(
    {{command(CommandId::SET_SIGNAL, 3, "1")}, {when(ConditionId::CHECK_SIGNAL, OP_LESS_THAN, 3, "1"), fire()}});

/// The same wait, until 20 seconds have passed, written with each of the four comparisons, and two that are no wait.
std::string clock(ComparisonOp op, int seconds, MoveMode mode) {
    // The first line sends the robot on its way; the second, guarded by the clock, changes the
    // move from or until the given second.
    return program(
        {{walk(MoveMode::PATHFINDING, "B"), fire()}, {when(ConditionId::CHECK_MATCH_TIME, op, seconds), walk(mode)}});
}
// In whole seconds, below 20 and up to 19 are the same stretch of time, as are above 19 and from
// 20 on. All four split the match at second 20.
const std::string STAND_BEFORE_20 = clock(OP_LESS_THAN, 20, MoveMode::STAND);
const std::string STAND_UNTIL_19 = clock(OP_LESS_OR_EQ, 19, MoveMode::STAND);
const std::string GO_AFTER_19 = clock(OP_GREATER_THAN, 19, MoveMode::TRACE);
const std::string GO_FROM_20 = clock(OP_GREATER_OR_EQ, 20, MoveMode::TRACE);
// Holds during a single second, so it does not split the match into a before and an after.
const std::string GO_AT_20 = clock(OP_EQUAL, 20, MoveMode::TRACE);
const std::string STAND_BEFORE_50 = clock(OP_LESS_THAN, 50, MoveMode::STAND);
// After A, B and C the route starts over with A and B, a loop without the mark &.
const std::string LOOP_WRITTEN_OUT = program({{walk(MoveMode::WAYPOINT, "ABCAB"), fire()}});
const std::string THERE_AND_BACK = program({{walk(MoveMode::WAYPOINT, "ABA"), fire()}});
// A is repeated on the spot, with no other waypoint in between, so this is not a loop.
const std::string WAITS_AT_A = program({{walk(MoveMode::WAYPOINT, "AAB"), fire()}});

// Each text is judged alone, as a team of one robot. Either list may be empty when only the other
// side matters.
struct RuleCase {
    const char* rule;
    std::vector<std::string> holdsFor;
    std::vector<std::string> failsFor;
};

TEST(IdeaRule, judgesATeamsProgramsByEachWordOfTheVocabulary) {
    // Close misses do most of the work. A parameter of 40 lies within 20 to 60 but not within 50
    // to 90. Dividing at 20 fits "up to 19" and "from 20 on", but not "up to 20", which divides at
    // 21. A split at 50 falls outside 12 to 40. An override needs a later line that replaces a
    // command of an earlier one, so SETS_SIGNAL, whose two lines give different commands, has
    // none.
    const std::vector<RuleCase> cases{
        {R"({"uses": {"move": 8}})", {WALK_AND_FIRE}, {NESTED_COUNT}},
        {R"({"uses": {"move": 8, "data_has": "&"}})", {STOP_ON_SIGHT}, {WALK_AND_FIRE}},
        {R"({"uses": {"move": 8, "data": "BA"}})", {WALK_OTHER_WAY}, {WALK_AND_FIRE}},
        {R"({"uses": {"condition": 4, "op": [0, 2], "param": [20, 60]}})", {REPAIR}, {STOP_ON_SIGHT}},
        {R"({"uses": {"condition": 4, "op": 1}})", {}, {REPAIR}},
        {R"({"uses": {"condition": 4, "param": [50, 90]}})", {}, {REPAIR}},
        {R"({"nested": {}})", {NESTED_COUNT}, {STOP_ON_SIGHT}},
        {R"({"nested": {"condition": 6}})", {NESTED_COUNT}, {REPAIR}},
        {R"({"nested": {"condition": 2}})", {}, {NESTED_COUNT}},
        {R"({"lines": 3})", {NESTED_COUNT}, {REPAIR}},
        {R"({"overrides": {"command": 1}})", {STOP_ON_SIGHT, REPAIR, NESTED_COUNT}, {SETS_SIGNAL, WALK_AND_FIRE}},
        {R"({"overrides": {"move": 0}})", {STOP_ON_SIGHT}, {REPAIR}},
        {R"({"not": {"uses": {"move": 9}}})", {WALK_AND_FIRE}, {NESTED_COUNT}},
        {R"({"all": [{"uses": {"attack": 1}}, {"uses": {"move": 2}}]})", {}, {WALK_AND_FIRE}},
        {R"({"any": [{"uses": {"target": 6}}, {"uses": {"move": 7}}, {"lines": 2}]})", {REPAIR}, {WALK_AND_FIRE}},
        {R"({"signal": "self"})", {REMEMBERS}, {SETS_SIGNAL}},
        {R"({"uses": {"condition": 13, "divides": [12, 40]}})",
         {STAND_BEFORE_20, STAND_UNTIL_19, GO_AFTER_19, GO_FROM_20},
         {GO_AT_20, STAND_BEFORE_50, WALK_AND_FIRE}},
        {R"({"uses": {"condition": 13, "divides": 20}})",
         {STAND_UNTIL_19, GO_FROM_20},
         {clock(OP_LESS_OR_EQ, 20, MoveMode::STAND)}},
        {R"({"uses": {"move": 8, "loops": true}})",
         {STOP_ON_SIGHT, LOOP_WRITTEN_OUT, THERE_AND_BACK},
         {WALK_AND_FIRE, WAITS_AT_A}},
        {R"({"uses": {"move": 8, "loops": false}})", {WALK_AND_FIRE}, {STOP_ON_SIGHT, LOOP_WRITTEN_OUT}},
    };
    for (const RuleCase& test : cases) {
        const IdeaRule rule = ruleOf(test.rule);
        for (const std::string& text : test.holdsFor)
            EXPECT_TRUE(rule.holds(teamOf({text}))) << test.rule << " for " << text;
        for (const std::string& text : test.failsFor)
            EXPECT_FALSE(rule.holds(teamOf({text}))) << test.rule << " for " << text;
    }
}

TEST(IdeaRule, comparesTheRobotsOfATeam) {
    const IdeaRule shared = ruleOf(R"({"signal": "shared"})");
    // One robot sets signal 2 and the other reads it.
    EXPECT_TRUE(shared.holds(teamOf({SETS_SIGNAL, READS_SIGNAL})));
    // Signal 3 is set by the one and read by the same one only.
    EXPECT_FALSE(shared.holds(teamOf({REMEMBERS, WALK_AND_FIRE})));
    // Two readers share nothing as long as neither sets the signal.
    EXPECT_FALSE(shared.holds(teamOf({READS_SIGNAL, READS_SIGNAL})));
    // With "any" it does not matter that the setter and the reader are the same robot.
    EXPECT_TRUE(ruleOf(R"({"signal": "any"})").holds(teamOf({REMEMBERS})));

    const IdeaRule routes = ruleOf(R"({"routes_differ": true})");
    EXPECT_TRUE(routes.holds(teamOf({WALK_AND_FIRE, WALK_OTHER_WAY})));
    // The same route, whatever else the programs do.
    EXPECT_FALSE(routes.holds(teamOf({WALK_AND_FIRE, program({{walk(MoveMode::WAYPOINT, "AB")}})})));
    // The value false turns the rule round: now the routes have to be the same.
    EXPECT_TRUE(ruleOf(R"({"routes_differ": false})").holds(teamOf({WALK_AND_FIRE, WALK_AND_FIRE})));

    const IdeaRule programs = ruleOf(R"({"programs_differ": true})");
    EXPECT_FALSE(programs.holds(teamOf({REPAIR, REPAIR, REPAIR})));
    // One robot that differs is enough; the other two may run the same program.
    EXPECT_TRUE(programs.holds(teamOf({REPAIR, REPAIR, WALK_AND_FIRE})));

    const Team three = teamOf({WALK_AND_FIRE, REPAIR, NESTED_COUNT});
    EXPECT_TRUE(ruleOf(R"({"uses": {"attack": 1}, "robots": "any"})").holds(three));
    // The number is a minimum: all three robots fire, and 2 still holds.
    EXPECT_TRUE(ruleOf(R"({"uses": {"attack": 1}, "robots": 2})").holds(three));
    EXPECT_FALSE(ruleOf(R"({"uses": {"move": 8}, "robots": "all"})").holds(three));
    // The first two robots walk a route of waypoints and the third does not, so 2 holds, while 3
    // and "all" fail.
    EXPECT_TRUE(ruleOf(R"({"uses": {"move": 8}, "robots": 2})").holds(three));
    EXPECT_FALSE(ruleOf(R"({"uses": {"move": 8}, "robots": 3})").holds(three));
}

TEST(IdeaRule, rejectsWhatIsOutsideTheVocabulary) {
    // Among these are an empty rule, two rules side by side, misspelt words, a move combined with
    // a command, values of the wrong type, an empty list, zero robots and a bare array. A rule
    // with a slip in it has to be refused at parsing rather than quietly judge wrongly.
    for (const char* text :
         {R"({})", R"({"uses": {"move": 8}, "nested": {}})", R"({"use": {"move": 8}})", R"({"uses": {"colour": 2}})",
          R"({"uses": {"move": 8, "command": 2}})", R"({"uses": {"condition": "two"}})", R"({"lines": "many"})",
          R"({"all": []})", R"({"signal": "everyone"})", R"({"routes_differ": 1})",
          R"({"signal": "self", "robots": 2})", R"({"uses": {"move": 8}, "robots": 0})", R"([{"lines": 2}])",
          R"({"uses": {"move": 8, "loops": 1}})", R"({"uses": {"condition": 13, "divides": "soon"}})"})
        EXPECT_THROW(ruleOf(text), std::invalid_argument) << text;
}

TEST(IdeaRule, takesLevel26sClockWaitWrittenWithLessThan) {
    const std::optional<LevelIdea> idea = readIdea(levelSources(26));
    ASSERT_TRUE(idea);
    // The two comparisons split the match one second apart, at 20 and at 21, and the level's rule
    // has to accept both.
    for (const ComparisonOp op : {OP_LESS_THAN, OP_LESS_OR_EQ}) {
        const std::string waits = program({{walk(MoveMode::PATHFINDING, "A"), fire()},
                                           {when(ConditionId::SEE_ENEMY), walk(MoveMode::TRACE)},
                                           {when(ConditionId::CHECK_MATCH_TIME, op, 20), walk(MoveMode::STAND)}});
        EXPECT_TRUE(idea->rule.holds(teamOf({waits, waits, waits}))) << waits;
    }
    // The same team size without any clock condition fails, so the rule does ask for the wait.
    EXPECT_FALSE(idea->rule.holds(teamOf({WALK_AND_FIRE, WALK_AND_FIRE, WALK_AND_FIRE})));
}

TEST(IdeaRule, isStatedByEveryCampaignLevelThatTakesAProgramAndObeyedByItsSolution) {
    for (int number = 1; number <= DataManager::totalLevels; ++number) {
        const std::string folder = levelSources(number);
        const std::optional<LevelIdea> idea = readIdea(folder);
        const ProgramTexts solution = solutionTexts(folder);
        // A level without a solution text takes no program and need not state an idea.
        if (solution.empty())
            continue;
        // Ends the test at the first level without an idea, since the lines below read it.
        ASSERT_TRUE(idea) << "level " << number;
        EXPECT_FALSE(idea->idea.empty()) << "level " << number;
        Team team;
        // The robots keep the numbers that the solution gives them, unlike in teamOf, which counts
        // from 1.
        for (const auto& [robot, text] : solution)
            team[robot] = ProgramDocument::parse(text, catalogue()).value();
        EXPECT_TRUE(idea->rule.holds(team)) << "level " << number;
        // Only the levels that teach the chips themselves may have shortcuts.
        EXPECT_EQ(idea->enforced, number > 3) << "level " << number;
    }
}

} // namespace
} // namespace vq::test
