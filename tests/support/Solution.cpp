/*
 * Reads the programs that win a campaign level from its source folder, and stores programs as the
 * player's own for that level.
 */
#include "support/Solution.h"

#include "core/DataManager.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "support/Folders.h"

using namespace engine;

namespace vq::test {

std::string levelSources(int number) {
    return sourcePath("content/levels/" + campaignLevelKey(number)) + "/";
}

Programs solutionOf(int number) {
    const std::string team = levelSources(number) + "solution/group_1/";
    Programs programs;
    // The index is the number after the underscore, so a folder "robot_2" fills `programs[2]`.
    for (const std::string& robot : files::list(team))
        programs[leadingInt(robot.substr(robot.find('_') + 1))] = files::read(team + robot + "/ai_1.json").value();
    return programs;
}

void storePrograms(int number, const Programs& programs) {
    DataManager& data = *DataManager::getInstance();
    // The level has to be chosen first, as the save call below names only team, index and a flag.
    data.playerLevelMode = false;
    data.currentLevelKey = campaignLevelKey(number);
    for (const auto& [index, text] : programs)
        data.saveRobotAIData({TEAM_PLAYER, index, false}, text);
}

} // namespace vq::test
