#pragma once

/// The nodes that count the runs of a single child.

#include "battle/program/tree/BehaviorTreeNode.h"

namespace vq::BehaviorTree {

/// Keeps running until its child has succeeded `repeats` times, once a tick. A failure is passed on.
class RepeatNode final : public BehaviorTreeInternalNode {
public:
    static constexpr int FOREVER = -1;

    explicit RepeatNode(int repeats) : repeats_(repeats) {}

    BEHAVIOR_STATUS execute(void* agent) override;
    void init(void* agent) override;

private:
    const int repeats_;
    int count_ = 0;
};

/// Lets its child finish `limit` times and fails from then on; `init` starts the count anew only when allowed to.
class CountLimitNode final : public BehaviorTreeInternalNode {
public:
    CountLimitNode(int limit, bool allowReinitialize) : limit_(limit), allowReinitialize_(allowReinitialize) {}

    /// Throws `std::runtime_error` for a second child.
    void addChild(NodePtr child) override;

    BEHAVIOR_STATUS execute(void* agent) override;
    void init(void* agent) override;

private:
    const int limit_;
    const bool allowReinitialize_;
    int count_ = 0;
};

} // namespace vq::BehaviorTree
