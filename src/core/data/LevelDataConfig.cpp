/*
 * Builds goals with their description texts, clears a level's record and forms the keys of
 * campaign levels.
 */
#include "core/data/LevelDataConfig.h"

#include "core/chips/ChipVocabulary.h"

#include <iterator>

namespace vq {

GoalConfig GoalConfig::of(GoalType type, int param) {
    // By the goal's number.
    static constexpr TextId DESCRIPTIONS[] = {
        TextId::DESC_NO_GOAL,        TextId::DESC_DEFEAT_ALL,          TextId::DESC_HOLD_FOR_TIME,
        TextId::DESC_RESTRICT_TIME,  TextId::DESC_DEFEAT_TARGET,       TextId::DESC_PROTECT_TARGET,
        TextId::DESC_REACH_LOCATION, TextId::DESC_RESTRICT_DURABILITY,
    };
    static_assert(std::size(DESCRIPTIONS) == numberOf(GoalType::RESTRICT_DURABILITY) + 1);
    // Tested before indexing, because a number outside the enum can be cast to `GoalType`: 8 or -1
    // keeps its type and parameter but gets the text at index 0, DESC_NO_GOAL.
    const bool known = numberOf(type) >= 0 && numberOf(type) < static_cast<int>(std::size(DESCRIPTIONS));
    return {type, param, DESCRIPTIONS[known ? numberOf(type) : 0]};
}

void LevelDataConfig::clearRecord() {
    min_time = NO_RECORD;
    min_chips = NO_RECORD;
    beaten = false;
}

std::string campaignLevelKey(int number) {
    return "level_" + std::to_string(number);
}

} // namespace vq
