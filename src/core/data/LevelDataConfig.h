#pragma once

#include "core/text/TextId.h"

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace vq {

/// What a level asks for. The numbers are stored in maps.
enum class GoalType : int {
    NONE = 0,
    DEFEAT_ALL = 1,
    HOLD_FOR_TIME = 2,
    RESTRICT_TIME = 3,
    DEFEAT_TARGET = 4,
    PROTECT_TARGET = 5,
    REACH_LOCATION = 6,
    RESTRICT_DURABILITY = 7,
};

struct GoalConfig {
    GoalType id = GoalType::NONE;
    int param = 0; ///< Seconds, for the time goals.
    TextId textId = TextId::DESC_NO_GOAL;

    /// A goal with its description; one of an unknown type is described as no goal.
    static GoalConfig of(GoalType type, int param);
};

/// One level and the player's record on it.
struct LevelDataConfig {
    /// `min_time` and `min_chips` of a level without a win.
    static constexpr int NO_RECORD = std::numeric_limits<int>::max();

    std::string key;
    std::string name;
    std::string author;
    int number = 0;            ///< The place in the campaign or in the local list, from 1.
    int min_time = NO_RECORD;  ///< Milliseconds.
    int min_chips = NO_RECORD; ///< Program lines.
    int version = 0;
    int rating = 0;
    bool joystick = false;
    bool beaten = false;
    bool isLocal = true;
    bool updateAvailable = false;
    std::vector<GoalConfig> goals; ///< Filled when the level's map is loaded.

    void clearRecord();
};

using LevelTable = std::map<std::string, LevelDataConfig, std::less<>>;

/// "level_7" for 7.
std::string campaignLevelKey(int number);

} // namespace vq
