#pragma once

#include "battle/bullets/RobotBullet.h"
#include "battle/map/MapManager.h"
#include "battle/objects/ObjectManager.h"
#include "battle/robots/BaseRobot.h"
#include "support/BattleDriver.h"
#include "support/TestProgram.h"

#include <algorithm>

namespace vq::test {

/// A battle that is under way, with robots that think from its first step.
class Arena : public BattleDriver {
public:
    explicit Arena(const TestLevel& level, const DriverOptions& options = {}) : BattleDriver(level, options) {
        for (BaseRobot* robot : ObjectManager::_instance->robots())
            robot->spawnDelay = 0;
        start();
    }

    [[nodiscard]] BaseRobot& player(int index = 1) const { return robot(TEAM_PLAYER, index); }
    [[nodiscard]] BaseRobot& enemy(int index = 1) const { return robot(2, index); }
    [[nodiscard]] std::vector<RobotBullet*> bullets() const { return all<RobotBullet>(); }

    /// How many of the sounds started since the last call have `name` in their path.
    [[nodiscard]] long takeSoundsNamed(std::string_view name) {
        return std::ranges::count_if(takeSounds(),
                                     [&](const std::string& path) { return path.find(name) != std::string::npos; });
    }
};

} // namespace vq::test
