/*
 * Runs the shortcut-search program as a separate process on small levels written into a temporary
 * folder, and judges it by its exit code and its printed text. A test writes a level with its
 * solution and an idea.json whose rule the solution is meant to teach, runs the tool there, then
 * reads "out" and "err". The next run in the same folder overwrites both files, so a test that
 * compares runs must keep the first text. The codes expected are 0 for success, 1 for a level that
 * fails and 2 for one that cannot be searched.
 */
#include "engine/io/Files.h"
#include "support/Folders.h"
#include "support/TestLevel.h"
#include "support/TestProgram.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sys/wait.h>

using namespace engine;

namespace vq::test {
namespace {

using testing::HasSubstr;

/// Runs the tool in `folder`, with its stdout in "out" and its stderr in "err", and gives its exit code.
int shortcutSearch(const TempFolder& folder, std::string_view arguments) {
    // The shell splits `arguments` into words, so they go in unquoted, while both paths are
    // quoted. The cd lets the tests name the level simply as "level". The install folder must end
    // in a slash, since "bin/" is appended directly.
    const std::string command = fmt::format("cd '{}' && '{}bin/shortcut-search' {} >out 2>err", folder.path(),
                                            files::installFolder(), arguments);
    const int status = std::system(command.c_str());
    // system() gives a wait status, not an exit code: on Linux an exit with 1 arrives as 256. Any
    // other ending becomes -1, which matches no code that a test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A missing file reads as "", so the caller's own check fails with a message instead of this
// helper.
std::string read(const TempFolder& folder, const std::string& file) {
    return files::read(folder.path() + file).value_or("");
}

/// A weak turret down a corridor: walking up and firing wins, whatever the level wants taught.
void writeCorridor(const TempFolder& folder, std::string_view rule) {
    // Two chips in a row: walk to A, then fire if an enemy is in sight. The condition on the
    // second is what a shortcut can leave out.
    const std::string solution = program({{walk(MoveMode::WAYPOINT, "A")}, {when(ConditionId::SEE_ENEMY), fire()}});
    // The turret has an empty program and does no damage, so the soldier is never shot down and
    // the time limit is what can beat it. The bans leave commands 1 and 2 and move mode 8 open,
    // which are the cid and param values in the program that the first test expects. Condition 2,
    // named by some of the rules, stays open too.
    TestLevel({"#############", "#1.....A...2#", "#############"})
        .robot('1', {.program = solution, .sight = 400, .range = 400})
        .robot('2', {.team = 2, .program = R"({"ai":[]})", .type = TURRET, .hp = 3, .damage = 0})
        .goal(GoalType::DEFEAT_ALL)
        .goal(GoalType::RESTRICT_TIME, 30)
        .property("ban_command", "3,4,5,6")
        .property("ban_condition", "1,4,6,7,9,10,11,12,13,14,15")
        .property("ban_movemode", "1,2,3,5,6,7,9")
        .write(folder.path() + "level/", folder.path() + "level/solution/");
    // `rule` is pasted in as it is, so it must be a complete JSON value. The doubled braces are
    // fmt's escape for single ones.
    files::write(folder.path() + "level/solution/idea.json",
                 fmt::format(R"({{"idea": "fires only at what it sees", "rule": {}}})", rule));
}

TEST(ShortcutSearch, findsTheWinThatSkipsTheIdeaAndFailsTheLevel) {
    const TempFolder folder;
    writeCorridor(folder, R"({"uses": {"condition": 2}})");
    // Without --ci, a shortcut that is found is only reported, and the code stays 0. The same
    // search with --ci below gives 1.
    ASSERT_EQ(shortcutSearch(folder, "level --sets 30 --seconds 30 --mutants 12 --jobs 3 --show 3"), 0)
        << read(folder, "err");
    const std::string found = read(folder, "out");
    EXPECT_THAT(found, HasSubstr("the solution wins 10 of 10"));
    // Walking up and firing, the laziest program there is, breaks the rule.
    EXPECT_THAT(found, HasSubstr("10 of 10  breaks the rule  every robot\n    robot 1: "
                                 R"({"ai":[{"comds":[{"uid":0,"cid":1,"param":8,"data":"A"},)"
                                 R"({"uid":1,"cid":2,"param":1}]}]})"));

    EXPECT_EQ(shortcutSearch(folder, "level --ci --sets 30 --seconds 30 --mutants 12 --jobs 3"), 1)
        << read(folder, "err");
    // The columns are padded, hence " +" between them.
    EXPECT_THAT(read(folder, "out"), testing::ContainsRegex("level +10/10 +FAIL +every robot: "));
}

TEST(ShortcutSearch, passesALevelWhereNothingThatBreaksTheRuleWins) {
    const TempFolder folder;
    // Nothing wins without firing.
    writeCorridor(folder, R"({"uses": {"command": 2}})");
    // Command 2 is firing, so whatever wins here also keeps the rule. The score column then shows
    // "-" instead of a count such as 10/10.
    ASSERT_EQ(shortcutSearch(folder, "level --ci --sets 30 --seconds 30 --mutants 12 --jobs 3"), 0)
        << read(folder, "err");
    EXPECT_THAT(read(folder, "out"), testing::ContainsRegex("level +- +pass"));
}

TEST(ShortcutSearch, findsTheSameWhateverTheNumberOfWorkers) {
    const TempFolder folder;
    writeCorridor(folder, R"({"uses": {"condition": 2}})");
    // The two runs differ in --jobs alone, and their whole output is compared. Anything printed
    // that depends on timing or on which worker finishes first would break this test. A larger
    // --show puts more results under the comparison.
    ASSERT_EQ(
        shortcutSearch(folder, "level --sets 24 --seconds 30 --seeds 3 --confirm 5 --mutants 12 --jobs 1 --show 8"), 0);
    const std::string alone = read(folder, "out");
    ASSERT_EQ(
        shortcutSearch(folder, "level --sets 24 --seconds 30 --seeds 3 --confirm 5 --mutants 12 --jobs 4 --show 8"), 0);
    EXPECT_EQ(read(folder, "out"), alone);
    // --confirm sets the number of these battles: 5 here, against the 10 of the tests that do not
    // pass it.
    EXPECT_THAT(alone, HasSubstr("the solution wins 5 of 5"));
}

TEST(ShortcutSearch, findsAWinThatNeedsAProgramForEachRobot) {
    const TempFolder folder;
    // Two strong turrets at the ends of a hall, and too little time for the team to take them one after the other.
    const auto soldier = [](char letter) {
        // With A the soldier walks left and with B right, so no single program can send the two
        // soldiers to different turrets.
        return TestRobot{.program = program({{walk(MoveMode::WAYPOINT, std::string(1, letter))},
                                             {when(ConditionId::SEE_ENEMY), fire()}}),
                         .sight = 250,
                         .range = 250};
    };
    const TestRobot turret{.team = 2, .program = R"({"ai":[]})", .type = TURRET, .hp = 40, .damage = 0};
    // The soldiers start in the middle column, five columns from A and five from B, which makes
    // the hall even for both. The mark 2 stands twice on the map, so one robot() call describes
    // both turrets. The soldier marked 3 is robot 2 in the tool's report.
    TestLevel({"#################", "#2.A....1....B.2#", "#.......3.......#", "#################"})
        .robot('1', soldier('A'))
        .robot('3', soldier('B'))
        .robot('2', turret)
        .goal(GoalType::DEFEAT_ALL)
        .goal(GoalType::RESTRICT_TIME, 27)
        .property("ban_command", "3,4,5,6")
        .property("ban_condition", "1,4,6,7,9,10,11,12,13,14,15")
        .property("ban_movemode", "1,2,3,5,6,7,9")
        .write(folder.path() + "level/", folder.path() + "level/solution/");
    files::write(folder.path() + "level/solution/idea.json",
                 R"({"idea": "fires only at what it sees", "rule": {"uses": {"condition": 2}}})");

    // Shared by both runs, so that they differ in --combinations and --mutants alone.
    const std::string budget = "--sets 30 --pool 20 --seconds 30 --jobs 4";
    ASSERT_EQ(shortcutSearch(folder, "level --ci --combinations 10 --mutants 6 " + budget), 1) << read(folder, "err");
    const std::string found = read(folder, "out");
    // The solution must win every time, while the shortcut may lose some: from 4 wins in 10
    // upwards the report is accepted.
    EXPECT_THAT(found, HasSubstr("the solution wins 10 of 10"));
    // Each soldier walks to its own turret and fires from the start; on one program, or beside the solution's, none
    // breaks the rule and wins.
    EXPECT_THAT(found,
                testing::ContainsRegex("level +([4-9]|10)/10 +FAIL +a program each: "
                                       R"(robot 1: \{"ai":\[\{"comds":\[\{"uid":0,"cid":1,"param":8,"data":"A"\},)"
                                       R"(\{"uid":1,"cid":2,"param":1\}\]\}\]\}; )"
                                       R"(robot 2: \{"ai":\[\{"comds":\[\{"uid":0,"cid":1,"param":8,"data":"B"\},)"));
    // With no combinations and no mutants the same level passes, which shows that the failure
    // above comes from those stages of the search.
    EXPECT_EQ(shortcutSearch(folder, "level --ci --combinations 0 --mutants 0 " + budget), 0) << read(folder, "out");
}

TEST(ShortcutSearch, playsEachSolutionOnTheUnseenSeedsAndFailsOneThatLoses) {
    const TempFolder folder;
    writeCorridor(folder, R"({"uses": {"command": 2}})");
    ASSERT_EQ(shortcutSearch(folder, "level --solutions --seconds 30 --jobs 4"), 0) << read(folder, "err");
    // The 100 battles are the seeds 9001 to 9100, as the list of lost seeds further down shows.
    EXPECT_THAT(read(folder, "out"), testing::ContainsRegex("level +100/100 +pass"));

    // A soldier that never fires loses on every seed, and each is named.
    files::write(folder.path() + "level/solution/group_1/robot_1/ai_1.json",
                 program({{walk(MoveMode::WAYPOINT, "A")}}));
    // This program replaces the solution's file in place, so the second run plays it under the
    // same level and seeds.
    ASSERT_EQ(shortcutSearch(folder, "level --solutions --seconds 30 --jobs 4"), 1) << read(folder, "err");
    EXPECT_THAT(read(folder, "out"), testing::ContainsRegex("level +0/100 +FAIL +9001 9002 9003 .* 9100\n"));
}

TEST(ShortcutSearch, saysWhyALevelCannotBeSearched) {
    const TempFolder folder;
    writeCorridor(folder, R"({"uses": {"condition": "two"}})");
    // The rule gives a word where a number belongs. Code 2 keeps such a level apart from one that
    // was searched and failed, and the message names both the file and the key.
    EXPECT_EQ(shortcutSearch(folder, "level"), 2);
    EXPECT_THAT(read(folder, "err"), HasSubstr("idea.json: condition"));
    EXPECT_EQ(shortcutSearch(folder, "missing"), 2);
}

} // namespace
} // namespace vq::test
