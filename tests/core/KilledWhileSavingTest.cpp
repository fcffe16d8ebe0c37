#include "core/DataManager.h"
#include "engine/base/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "support/GameDriver.h"
#include "support/Soak.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace engine;
using namespace vq;

namespace {

constexpr RobotIdentity ROBOT{TEAM_PLAYER, 1};

/// Long enough that writing it takes more than one call of the system.
std::string programNumber(int number) {
    return fmt::format(R"({{"number":{},"ai":[],"padding":"{}"}})", number, std::string(20'000, 'x'));
}

/// Every save holds a count that only ever goes one way, so that a step back would show.
void saveRound(DataManager& data, int round) {
    data.saveCurrentLevelProgress(1'000'000'000 - round, 3);
    data.saveRobotAIData(ROBOT, programNumber(round));
    data.setPreviousPlayerLevelsPage(round);
    data.setHelpIndex(round % 4);
    data.setRobotAITag(ROBOT, 1);
    data.markUsedChips();
}

DataManager& reloadSaves() {
    DataManager::destroyInstance();
    DataManager& data = *DataManager::getInstance();
    data.currentLevelKey = "level_1";
    return data;
}

/// Has a copy of this process save round after round, and kills it once it has finished one and run on for `share` of
/// the time that took. So the moment falls anywhere in a round, however slow the machine or the build.
bool saveUntilKilled(int firstRound, float share) {
    int progress[2] = {};
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = pipe(progress) == 0 ? fork() : -1;
    if (child < 0)
        return false;
    if (child == 0) {
        for (int round = firstRound;; ++round) {
            saveRound(*DataManager::getInstance(), round);
            if (write(progress[1], "r", 1) != 1)
                _exit(1);
        }
    }

    pollfd finishedOne{progress[0], POLLIN, 0};
    if (poll(&finishedOne, 1, 2000) > 0)
        std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * share);
    kill(child, SIGKILL);
    close(progress[0]);
    close(progress[1]);
    return waitpid(child, nullptr, 0) == child;
}

} // namespace

TEST(KilledWhileSaving, leavesTheSavesWhole) {
    test::GameDriver game;
    saveRound(reloadSaves(), 0);
    const std::string robotFolder = reloadSaves().getRobotAIPath(ROBOT);
    Random random(1);
    int round = 0;
    int cutShort = 0;

    for (int kills = 0; kills < test::soakCount("VQ_KILLS", 100); ++kills) {
        ASSERT_TRUE(saveUntilKilled(round + 1, random.unit()));

        for (const std::string& folder : {game.dataFolder(), robotFolder + '/'}) {
            for (const std::string& name : files::list(folder)) {
                ASSERT_FALSE(name.ends_with(".damaged")) << name;
                ASSERT_TRUE(!name.ends_with(".json") || Json::load(folder + name).isValid()) << name;
            }
        }
        DataManager& data = reloadSaves();
        const int won = 1'000'000'000 - data.currentLevel()->min_time;
        const Json program = Json::parse(data.getRobotAIData(ROBOT));
        ASSERT_GE(won, round);
        ASSERT_EQ(data.getRobotAIData(ROBOT), programNumber(program["number"].asInt()));
        cutShort += data.previousPlayerLevelsPage != won;
        round = won;
    }
    EXPECT_GT(cutShort, 0) << "no kill fell between two writes, so the test has shown nothing";
}
