/*
 * Turns the flat list of lines into a tree: a block of sequences, one for each line, holding its
 * conditions, its commands and then a block of its nested lines. The recursion takes lines off the
 * front of one shared span, so each line is compiled once. A chip becomes a leaf that calls a
 * member function of the robot. Leaves copy their chip's parameters, so the tree does not need the
 * document afterwards.
 */
#include "battle/program/ProgramCompiler.h"

#include "battle/program/ChipLeaves.h"
#include "battle/program/ProgramDocument.h"
#include "battle/program/tree/Composites.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"

#include <span>

namespace vq {

using namespace BehaviorTree;

namespace {

/// Tiles. Distances this close to a chip's number count as equal to it.
constexpr float DISTANCE_SLACK = 0.1f;
// Tiles. Takes up float rounding where the threshold itself has already been moved by
// `DISTANCE_SLACK`.
constexpr float ROUNDING_SLACK = 0.00001f;

NodePtr ask(const ProgramChip& chip, BoolCondition<BaseRobot>::Question question) {
    return std::make_unique<BoolCondition<BaseRobot>>(chip.uid, std::move(question));
}

NodePtr compare(const ProgramChip& chip, IntCondition<BaseRobot>::Question question) {
    return std::make_unique<IntCondition<BaseRobot>>(chip.uid, std::move(question), chip.info.op, chip.info.param);
}

NodePtr compareWaypointDistance(const ProgramChip& chip) {
    const auto leaf = [&](float shift, float tolerance) {
        return std::make_unique<FloatCondition<BaseRobot>>(
            chip.uid, [letter = chip.info.data](const BaseRobot& robot) { return robot.getWaypointDistance(letter); },
            chip.info.op, static_cast<float>(chip.info.param) + shift, tolerance);
    };
    switch (chip.info.op) {
    case ComparisonOp::OP_LESS_THAN: return leaf(-DISTANCE_SLACK, ROUNDING_SLACK);
    case ComparisonOp::OP_GREATER_THAN: return leaf(DISTANCE_SLACK, ROUNDING_SLACK);
    case ComparisonOp::OP_LESS_OR_EQ:
    case ComparisonOp::OP_GREATER_OR_EQ:
    case ComparisonOp::OP_EQUAL:
    case ComparisonOp::OP_NOT_EQUAL: return leaf(0, DISTANCE_SLACK);
    }
    // The operator can be any integer found in the stored text. One outside the enum ends here,
    // and the chip is left out.
    return nullptr;
}

NodePtr compileCondition(const ProgramChip& chip) {
    switch (ConditionId{chip.info.id}) {
    case ConditionId::IS_ALERT: return ask(chip, &BaseRobot::isAlert);
    case ConditionId::SEE_ENEMY: return ask(chip, &BaseRobot::isEnemyInSight);
    case ConditionId::CHECK_HP: return compare(chip, &BaseRobot::getHpPercentage);
    case ConditionId::VISIBLE_ENEMY_COUNT: return compare(chip, &BaseRobot::getVisibleEnemyCount);
    case ConditionId::CHECK_TARGET_HP: return compare(chip, &BaseRobot::getTargetHpPercentage);
    case ConditionId::CHECK_TARGET_DISTANCE: return compare(chip, &BaseRobot::getTargetDistancePercentage);
    case ConditionId::CHECK_TARGET_DIRECTION: return compare(chip, &BaseRobot::getTargetDirection);
    case ConditionId::CHECK_WAYPOINT_DISTANCE: return compareWaypointDistance(chip);
    case ConditionId::VISIBLE_FRIEND_COUNT: return compare(chip, &BaseRobot::getVisibleFriendCount);
    case ConditionId::CHECK_MATCH_TIME: return compare(chip, &BaseRobot::getMatchTime);
    case ConditionId::CHECK_TARGET_INDEX: return compare(chip, &BaseRobot::getTargetIndex);
    // A signal check needs both the id and the state, which the lambda keeps as copies because the
    // question receives nothing but the robot.
    case ConditionId::CHECK_SIGNAL:
        return ask(chip, [id = chip.info.param, state = chip.info.data](const BaseRobot& robot) {
            return robot.checkSignal(id, state);
        });
    }
    return nullptr;
}

NodePtr call(const ProgramChip& chip, FunctionCallIntArg<BaseRobot>::Command command) {
    return std::make_unique<FunctionCallIntArg<BaseRobot>>(chip.uid, std::move(command), chip.info.param);
}

// The leaf's command takes a single integer, so the chip's text travels inside the lambda. The
// robot gets a view of that copy, which lives as long as the leaf.
NodePtr callWithData(const ProgramChip& chip, void (BaseRobot::*command)(int, std::string_view)) {
    return call(chip, [command, data = chip.info.data](BaseRobot& robot, int param) { (robot.*command)(param, data); });
}

NodePtr compileCommand(const ProgramChip& chip) {
    switch (CommandId{chip.info.id}) {
    case CommandId::SET_MOVE_MODE:
        // The mode is a stored number too. One that is missing from the table of modes gives no
        // leaf, so the robot is never asked to enter it.
        if (!DataManager::getInstance()->moveModeTextIds.contains(MoveMode{chip.info.param}))
            return nullptr;
        return callWithData(chip, &BaseRobot::presetMoveMode);
    case CommandId::SET_ATTACK_MODE: return call(chip, &BaseRobot::setAttackMode);
    case CommandId::SET_TARGET: return call(chip, &BaseRobot::setTargetType);
    case CommandId::SET_ALERT_TIME: return call(chip, &BaseRobot::presetAlertTime);
    case CommandId::SET_AIMING_OFFSET: return call(chip, &BaseRobot::setAimingOffset);
    case CommandId::SET_SIGNAL: return callWithData(chip, &BaseRobot::setSignal);
    }
    return nullptr;
}

void addChips(SequentialNode& line, const std::vector<ProgramChip>& chips, NodePtr (*compile)(const ProgramChip&)) {
    for (const ProgramChip& chip : chips) {
        // A condition without a leaf does not hold its line back: the line runs as if that chip
        // were not there, and no result is reported for it.
        if (NodePtr leaf = compile(chip))
            line.addChild(std::move(leaf));
    }
}

/// Takes the lines that are indented more than `parentIndent` off the front of `rest`.
NodePtr compileBlock(std::span<const ProgramLine>& rest, int parentIndent) {
    // Captures `rest` by reference, so it sees the new front after a line, or a whole nested
    // block, has been taken.
    const auto nextIsBelow = [&](int indent) { return !rest.empty() && rest.front().indent > indent; };
    auto block = std::make_unique<DumbNode>();
    while (nextIsBelow(parentIndent)) {
        // Refers to the document's line rather than to the span, and so stays valid when the span
        // moves on.
        const ProgramLine& line = rest.front();
        rest = rest.subspan(1);
        auto sequence = std::make_unique<SequentialNode>();
        addChips(*sequence, line.conditions, compileCondition);
        addChips(*sequence, line.commands, compileCommand);
        // Added last, so the nested lines run after the commands and only when every condition has
        // passed. With indents 0, 1, 1, 0 the first line's block takes both lines at 1 and stops
        // at the last 0, which the outer loop then takes.
        if (nextIsBelow(line.indent))
            sequence->addChild(compileBlock(rest, line.indent));
        block->addChild(std::move(sequence));
    }
    return block;
}

} // namespace

NodePtr compileProgram(const ProgramDocument& document) {
    std::span<const ProgramLine> lines = document.lines;
    // Every indent from 0 up is more than -1, so the outermost block takes all the lines.
    return compileBlock(lines, -1);
}

} // namespace vq
