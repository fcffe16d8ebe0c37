#pragma once

#include "core/chips/ChipVocabulary.h"
#include "core/text/TextId.h"

#include <string>

namespace vq {

/// One chip, as a value. A new one is a copy of its catalogue entry.
struct ChipInfo {
    int id = 0; ///< A `ConditionId` or a `CommandId`, by the category.
    TextId nameId{};
    TextId descId{};
    ChipCategory category = ChipCategory::CHIP_CONDITION;
    ChipParamType paramType = ChipParamType::PARAM_NONE;
    ComparisonOp op = ComparisonOp::OP_LESS_THAN;
    int param = 0;    ///< A mode, count, percentage, time or signal number.
    std::string data; ///< A waypoint path, a waypoint letter, or "1" or "0" for a switch.

    [[nodiscard]] bool isCondition() const { return category == ChipCategory::CHIP_CONDITION; }
    [[nodiscard]] bool isCommand() const { return category == ChipCategory::CHIP_COMMAND; }
    [[nodiscard]] bool is(ConditionId condition) const { return isCondition() && id == numberOf(condition); }
    [[nodiscard]] bool is(CommandId command) const { return isCommand() && id == numberOf(command); }
    [[nodiscard]] bool is(MoveMode mode) const { return is(CommandId::SET_MOVE_MODE) && param == numberOf(mode); }

    bool operator==(const ChipInfo&) const = default;
};

} // namespace vq
