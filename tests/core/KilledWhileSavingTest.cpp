#include "core/DataManager.h"
#include "engine/base/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "support/GameDriver.h"
#include "support/Soak.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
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

} // namespace

TEST(KilledWhileSaving, leavesTheSavesWhole) {
    test::GameDriver game;
    saveRound(reloadSaves(), 0);
    const std::string robotFolder = reloadSaves().getRobotAIPath(ROBOT);
    Random random(1);
    int round = 0;
    int cutShort = 0;

    for (int kills = 0; kills < test::soakCount("VQ_KILLS", 100); ++kills) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        for (int next = round + 1; child == 0; ++next)
            saveRound(*DataManager::getInstance(), next);
        usleep(random.between(200, 12'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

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
