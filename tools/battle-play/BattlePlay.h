#pragma once

/// Plays a level's battles without a window, as the tools that try levels do.

#include "support/BattleDriver.h"

#include <chrono>
#include <string>

namespace vq::tools {

/// The work that a battle took.
struct Effort {
    int steps = 0;
    std::chrono::duration<double, std::micro> time{};
};

/// Makes the level folder the current level, with the player's programs of `programsFolder` (group_1/robot_I/ai_1.json,
/// or "" for none), and opens it. False, with the reason on stderr after `tool`, when it cannot be loaded.
bool openLevel(test::BattleDriver& game, const std::string& levelFolder, const std::string& programsFolder,
               const std::string& tool);

/// Starts the open battle, and steps it until it is decided or has run for `seconds`.
Effort play(test::BattleDriver& game, double seconds);

} // namespace vq::tools
