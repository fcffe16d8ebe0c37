#include "core/data/LevelDataConfig.h"

#include "core/chips/ChipVocabulary.h"

namespace vq {

GoalConfig GoalConfig::of(GoalType type, int param) {
    const bool known = type >= GoalType::NONE && type <= GoalType::RESTRICT_DURABILITY;
    return {type, param, TextId{numberOf(TextId::DESC_NO_GOAL) + (known ? numberOf(type) : 0)}};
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
