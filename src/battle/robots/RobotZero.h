#pragma once

#include "battle/robots/BaseRobot.h"

namespace vq {

/// The one concrete robot: its type gives it a look, and the current level's files everything else.
class RobotZero final : public BaseRobot {
public:
    /// Null for a `configId` that the game lacks.
    static RobotZero* create(int configId, int team, int index, bool fixedAI) {
        return engine::make<RobotZero>(configId, team, index, fixedAI);
    }

    RobotZero() { kind = OBJECT_ROBOT; }
    bool init(int robotConfigId, int robotTeam, int robotIndex, bool runsLevelProgram);
};

} // namespace vq
