#pragma once

/// The leaves that chips compile to. Each asks or tells its agent one thing, through a member function or a function
/// with its arguments bound, and then reports the outcome with `EVENT_CHIP_RESULT`.

#include "battle/program/ChipResultEvent.h"
#include "battle/program/Comparison.h"
#include "battle/program/tree/BehaviorTreeNode.h"

#include <functional>

namespace vq::BehaviorTree {

template <class Agent>
class ChipLeaf : public BehaviorTreeNode {
public:
    BEHAVIOR_STATUS execute(void* opaqueAgent) final {
        Agent& agent = *static_cast<Agent*>(opaqueAgent);
        const bool passed = run(agent);
        if (uid_ >= 0)
            EVENT_CHIP_RESULT.send({agent.objectId, uid_, passed ? ChipResultEvent::PASSED : ChipResultEvent::FAILED});
        return passed ? BEHAVIOR_SUCCESS : BEHAVIOR_FAILURE;
    }

    void init(void* /*agent*/) final {}

protected:
    /// A chip with a negative `uid` reports nothing.
    explicit ChipLeaf(int uid) : uid_(uid) {}

private:
    virtual bool run(Agent& agent) const = 0;

    const int uid_;
};

template <class Agent>
class BoolCondition final : public ChipLeaf<Agent> {
public:
    using Question = std::function<bool(const Agent&)>;

    BoolCondition(int uid, Question question, bool expected = true)
        : ChipLeaf<Agent>(uid), question_(std::move(question)), expected_(expected) {}

private:
    bool run(Agent& agent) const override { return question_(agent) == expected_; }

    const Question question_;
    const bool expected_;
};

/// Fails for `NO_VALUE`, whatever the operator.
template <class Agent>
class IntCondition final : public ChipLeaf<Agent> {
public:
    using Question = std::function<int(const Agent&)>;

    IntCondition(int uid, Question question, ComparisonOp op, int value)
        : ChipLeaf<Agent>(uid), question_(std::move(question)), op_(op), value_(value) {}

private:
    bool run(Agent& agent) const override {
        const int answer = question_(agent);
        return answer != NO_VALUE<int> && holds(op_, answer <=> value_);
    }

    const Question question_;
    const ComparisonOp op_;
    const int value_;
};

/// An answer within `tolerance` of the threshold counts as equal to it. Fails for `NO_VALUE`, whatever the operator.
template <class Agent>
class FloatCondition final : public ChipLeaf<Agent> {
public:
    using Question = std::function<float(const Agent&)>;

    FloatCondition(int uid, Question question, ComparisonOp op, float threshold, float tolerance)
        : ChipLeaf<Agent>(uid), question_(std::move(question)), op_(op), threshold_(threshold), tolerance_(tolerance) {}

private:
    bool run(Agent& agent) const override {
        const float answer = question_(agent);
        return answer != NO_VALUE<float> && holds(op_, compareWithin(answer, threshold_, tolerance_));
    }

    const Question question_;
    const ComparisonOp op_;
    const float threshold_;
    const float tolerance_;
};

/// A command: it always passes.
template <class Agent>
class FunctionCallIntArg final : public ChipLeaf<Agent> {
public:
    using Command = std::function<void(Agent&, int)>;

    FunctionCallIntArg(int uid, Command command, int argument)
        : ChipLeaf<Agent>(uid), command_(std::move(command)), argument_(argument) {}

private:
    bool run(Agent& agent) const override {
        command_(agent, argument_);
        return true;
    }

    const Command command_;
    const int argument_;
};

} // namespace vq::BehaviorTree
