/*
 * Builds a robot from its type and the current level's data: attributes first, then the model,
 * then the program. An unknown type, a failed base set-up or a model that does not load ends it
 * with false before any program is read.
 */
#include "battle/robots/RobotZero.h"

#include "battle/bullets/RobotBullet.h"
#include "core/DataManager.h"
#include "engine/base/Report.h"

#include <fmt/format.h>

namespace vq {

namespace {

// Looks only at the first pattern, the one that gets fired. The problem is reported and the robot
// still joins, able to aim.
void reportUnknownBullet(const BaseRobot& robot) {
    const std::vector<BulletPattern>& patterns = robot.weapon.patterns;
    if (!patterns.empty() && !RobotBullet::exists(patterns.front().bulletId))
        engine::reportProblem(fmt::format("group_{}/robot_{}/attributes.json", robot.team, robot.index),
                              "has an unknown bullet_id, so the robot does not fire");
}

} // namespace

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
    reportUnknownBullet(*this);
    if (!loadModel(config->second.modelId))
        return false;
    loadAI(data.getRobotAIData(identity()));
    afterInit();
    return true;
}

} // namespace vq
