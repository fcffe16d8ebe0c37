/*
 * Runs the installed battle-run tool as a separate process on level folders written to a temporary
 * folder. battleRun() leaves the tool's output in files there, and the test reads them back as
 * JSON or text next to the exit code. Each run overwrites the output of the one before, so results
 * have to be read before the next call.
 */
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "support/Folders.h"
#include "support/TestLevel.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

using namespace engine;

namespace vq::test {
namespace {

/// Runs the tool in `folder`, with its stdout in "out" and its stderr in "err", and gives its exit code.
int battleRun(const TempFolder& folder, std::string_view arguments) {
    // The shell changes into the folder first, so that relative paths in the arguments and both
    // output files land there. The arguments are not quoted, which lets the shell split them.
    const std::string command =
        fmt::format("cd '{}' && '{}bin/battle-run' {} >out 2>err", folder.path(), files::installFolder(), arguments);
    // system() gives a wait status and not the exit code itself; -1 stands for a shell that did
    // not exit normally.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(BattleRun, PrintsTheOutcomeOfALevelFolderOrWhyItCannot) {
    const TempFolder folder;
    TestLevel({"#######", "#1...A#", "#######"})
        .robot('1', {.program = R"({"ai":[{"comds":[{"cid":1,"param":8,"data":"A"}]}]})"})
        .waypoint('A', {{"is_target", "1"}})
        .goal(GoalType::REACH_LOCATION)
        .write(folder.path() + "level/", folder.path() + "programs/");

    ASSERT_EQ(battleRun(folder, "level --programs programs --shot end.png"), 0);
    const Json won = Json::load(folder.path() + "out");
    EXPECT_EQ(won["result"].asString(), "won");
    EXPECT_EQ(won["lines"].asInt(), 1);
    // The first step only starts the battle and takes no match time, hence one less.
    EXPECT_NEAR(won["time_ms"].asInt(), (won["steps"].asInt() - 1) * 16.667, 1.1);
    EXPECT_GT(won["robots"].at(0)["x"].asFloat(), 280);
    EXPECT_TRUE(files::isFile(folder.path() + "end.png"));

    // Without the programs folder the robot has nothing to do. It stays in the middle of its tile,
    // at 1.5 * 64 = 96.
    ASSERT_EQ(battleRun(folder, "level --seconds 5"), 0);
    const Json running = Json::load(folder.path() + "out");
    EXPECT_EQ(running["result"].asString(), "running");
    EXPECT_EQ(running["robots"].at(0)["x"].asFloat(), 96);

    EXPECT_EQ(battleRun(folder, "programs"), 2);
    EXPECT_EQ(files::read(folder.path() + "out"), "");
    EXPECT_NE(files::read(folder.path() + "err")->find("map.tmx"), std::string::npos);
}

} // namespace
} // namespace vq::test
