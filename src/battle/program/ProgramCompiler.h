#pragma once

#include "battle/program/tree/BehaviorTreeNode.h"

namespace vq {

struct ProgramDocument;

/// The tree that runs `document` with a `BaseRobot` as its agent. Each tick runs every line: its conditions up to the
/// first that fails and, when none does, its commands and then its nested lines. Chips without a meaning are left out.
[[nodiscard]] BehaviorTree::NodePtr compileProgram(const ProgramDocument& document);

} // namespace vq
