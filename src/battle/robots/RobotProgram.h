#pragma once

#include "battle/program/tree/BehaviorTreeNode.h"
#include "battle/robots/RobotAlert.h"
#include "core/chips/ChipVocabulary.h"

#include <string>

namespace vq {

class BaseRobot;
struct ProgramDocument;

/// A robot's compiled program, with the wishes that its commands leave behind. These presets take effect when a run
/// is over, so that the last command of a kind decides; they hold until a command changes them.
class RobotProgram {
public:
    explicit RobotProgram(BaseRobot& robot) : robot_(robot) {}

    /// Replaces the program and keeps the presets.
    void load(const ProgramDocument& document);
    /// One run, which the editor's live view follows when it shows this robot. Nothing happens before a `load`.
    void run();

    MoveMode presetMode = MoveMode::STAND;
    std::string presetData;
    int presetAlertSeconds = RobotAlert::DEFAULT_SECONDS;

private:
    BaseRobot& robot_;
    BehaviorTree::NodePtr behaviorRoot_;
};

} // namespace vq
