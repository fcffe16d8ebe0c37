/*
 * Passes a run on to a single child and counts its successes or finishes across ticks. A node
 * without a child counts as one that succeeds at once.
 */
#include "battle/program/tree/Decorators.h"

#include <stdexcept>

namespace vq::BehaviorTree {

void RepeatNode::init(void* agent) {
    count_ = 0;
    if (children_.size() == 1)
        initChildren(agent);
}

BEHAVIOR_STATUS RepeatNode::execute(void* agent) {
    if (children_.empty())
        return BEHAVIOR_SUCCESS;
    if (const BEHAVIOR_STATUS status = children_.front()->execute(agent); status != BEHAVIOR_SUCCESS)
        return status;
    // With `repeats` 3 the first two successes give RUNNING and the third ends the node; `FOREVER`
    // never gets past this line.
    if (repeats_ == FOREVER || ++count_ < repeats_)
        return BEHAVIOR_RUNNING;
    init(agent);
    return BEHAVIOR_SUCCESS;
}

void CountLimitNode::addChild(NodePtr child) {
    if (!children_.empty())
        throw std::runtime_error("Cannot add more than one child to a count limit node");
    BehaviorTreeInternalNode::addChild(std::move(child));
}

void CountLimitNode::init(void* agent) {
    if (allowReinitialize_)
        count_ = 0;
    initChildren(agent);
}

BEHAVIOR_STATUS CountLimitNode::execute(void* agent) {
    if (count_ == limit_)
        return BEHAVIOR_FAILURE;
    const BEHAVIOR_STATUS status = children_.empty() ? BEHAVIOR_SUCCESS : children_.front()->execute(agent);
    if (status != BEHAVIOR_RUNNING) {
        ++count_;
        // Only the child starts afresh: calling `init` here could reset `count_`, and the limit
        // would never be reached.
        initChildren(agent);
    }
    return status;
}

} // namespace vq::BehaviorTree
