#pragma once

/// The nodes that decide which of their children run.

#include "battle/program/tree/BehaviorTreeNode.h"

#include <optional>

namespace vq::BehaviorTree {

/// Runs every child afresh in every tick and succeeds whatever they return.
class DumbNode final : public BehaviorTreeInternalNode {
public:
    BEHAVIOR_STATUS execute(void* agent) override;
    void init(void* agent) override { initChildren(agent); }
};

/// Runs its children in order for as long as they end with one given status, and resumes a child that is running.
class ChainNode : public BehaviorTreeInternalNode {
public:
    BEHAVIOR_STATUS execute(void* agent) override;
    void init(void* agent) override;

protected:
    explicit ChainNode(BEHAVIOR_STATUS goOnAfter) : goOnAfter_(goOnAfter) {}

private:
    const BEHAVIOR_STATUS goOnAfter_;
    std::optional<std::size_t> childIndex_; ///< The child that is running.
};

/// Stops at the first child that fails.
class SequentialNode final : public ChainNode {
public:
    SequentialNode() : ChainNode(BEHAVIOR_SUCCESS) {}
};

/// Stops at the first child that succeeds.
class PriorityNode final : public ChainNode {
public:
    PriorityNode() : ChainNode(BEHAVIOR_FAILURE) {}
};

/// Stops at the first child that does not fail, and asks from the first child again in every tick.
class SelectorNode final : public BehaviorTreeInternalNode {
public:
    BEHAVIOR_STATUS execute(void* agent) override;
    void init(void* agent) override { initChildren(agent); }

private:
    bool started_ = false;
};

enum FAILURE_POLICY { FAIL_ON_ONE, FAIL_ON_ALL };
enum SUCCESS_POLICY { SUCCEED_ON_ONE, SUCCEED_ON_ALL };

/// Runs all unfinished children in every tick until a policy is met. Under `FAIL_ON_ALL` a failed child tries again.
class ParallelNode final : public BehaviorTreeInternalNode {
public:
    ParallelNode(FAILURE_POLICY failurePolicy, SUCCESS_POLICY successPolicy)
        : failurePolicy_(failurePolicy), successPolicy_(successPolicy) {}

    BEHAVIOR_STATUS execute(void* agent) override;
    void init(void* agent) override;

private:
    BEHAVIOR_STATUS runChildren(void* agent);

    const FAILURE_POLICY failurePolicy_;
    const SUCCESS_POLICY successPolicy_;
    std::vector<BEHAVIOR_STATUS> statuses_; ///< By child.
};

/// Picks one child at random, by weight, and runs it until it finishes. All these nodes share one generator, which
/// each new node seeds from the clock. Executing one without children throws `std::runtime_error`.
class ProbabilityNode final : public BehaviorTreeInternalNode {
public:
    ProbabilityNode();

    void addChild(NodePtr child) override { addChild(std::move(child), 1); }
    void addChild(NodePtr child, double weight);

    BEHAVIOR_STATUS execute(void* agent) override;
    void init(void* agent) override;

private:
    [[nodiscard]] BehaviorTreeNode* pickChild() const;

    std::vector<double> weightSums_; ///< For each child, its weight and those of all before it.
    BehaviorTreeNode* current_ = nullptr;
};

} // namespace vq::BehaviorTree
