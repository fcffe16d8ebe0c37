#include "battle/robots/RobotZero.h"

#include "core/DataManager.h"

namespace vq {

bool RobotZero::init(int robotConfigId, int robotTeam, int robotIndex, bool runsLevelProgram) {
    configId = robotConfigId;
    team = robotTeam;
    index = robotIndex;
    fixedAI = runsLevelProgram;

    const DataManager& data = *DataManager::getInstance();
    const auto config = data.robotConfigs.find(configId);
    if (config == data.robotConfigs.end() || !BaseRobot::init())
        return false;
    loadAttributes(data.getRobotAttributesData(data.currentLevelKey, team, index));
    if (!loadModel(config->second.modelId))
        return false;
    loadAI(data.getRobotAIData(identity()));
    afterInit();
    return true;
}

} // namespace vq
