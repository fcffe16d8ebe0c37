#pragma once

/// Robot programs for tests, written chip by chip:
///
///     program({{walk(MoveMode::WAYPOINT, "AB&")}, {when(ConditionId::SEE_ENEMY), fire()}})

#include "core/chips/ChipInfo.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace vq::test {

struct TestLine {
    /// Conditions and commands, in any order.
    TestLine(std::initializer_list<ChipInfo> lineChips) : chips(lineChips) {}

    std::vector<ChipInfo> chips;
    int indent = 0;
};

[[nodiscard]] TestLine nested(TestLine line, int indent = 1);

/// The program's stored text.
[[nodiscard]] std::string program(const std::vector<TestLine>& lines);

[[nodiscard]] ChipInfo when(ConditionId id, ComparisonOp op = {}, int param = 0, std::string data = {});
[[nodiscard]] ChipInfo command(CommandId id, int param, std::string data = {});

[[nodiscard]] inline ChipInfo walk(MoveMode mode, std::string data = {}) {
    return command(CommandId::SET_MOVE_MODE, numberOf(mode), std::move(data));
}

[[nodiscard]] inline ChipInfo fire(AttackMode mode = AttackMode::NORMAL_ATTACK) {
    return command(CommandId::SET_ATTACK_MODE, numberOf(mode));
}

[[nodiscard]] inline ChipInfo aimAt(TargetType type) {
    return command(CommandId::SET_TARGET, numberOf(type));
}

} // namespace vq::test
