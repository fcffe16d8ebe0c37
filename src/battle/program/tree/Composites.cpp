/*
 * Implements the inner nodes, which differ in which children they tick and how they combine the
 * results. What a node remembers between ticks lets it carry on with unfinished work, and `init`
 * clears that for the node and everything below it. Chains resume at the running child, and
 * probability nodes stay with the child they drew. Parallel nodes keep a status for each child.
 */
#include "battle/program/tree/Composites.h"

#include <algorithm>
#include <ctime>
#include <random>
#include <stdexcept>
#include <utility>

namespace vq::BehaviorTree {

namespace {

std::mt19937& probabilityGenerator() {
    static std::mt19937 generator;
    return generator;
}

} // namespace

// Readies the children at every tick, so none resumes earlier work. Their results are ignored: a
// line that fails does not stop the next.
BEHAVIOR_STATUS DumbNode::execute(void* agent) {
    init(agent);
    for (const NodePtr& child : children_)
        child->execute(agent);
    return BEHAVIOR_SUCCESS;
}

void ChainNode::init(void* agent) {
    childIndex_.reset();
    initChildren(agent);
}

BEHAVIOR_STATUS ChainNode::execute(void* agent) {
    if (!childIndex_)
        init(agent);
    BEHAVIOR_STATUS status = BEHAVIOR_SUCCESS;
    // Takes the stored index and clears it at once; only a running child puts it back. If the
    // second of three children is running, 1 is stored, and the next tick starts there without
    // running the first again.
    for (std::size_t i = std::exchange(childIndex_, std::nullopt).value_or(0); i < children_.size(); ++i) {
        status = children_[i]->execute(agent);
        if (status == BEHAVIOR_RUNNING)
            childIndex_ = i;
        if (status != goOnAfter_)
            break;
    }
    return status;
}

BEHAVIOR_STATUS SelectorNode::execute(void* agent) {
    if (!std::exchange(started_, true))
        init(agent);
    // Starts from the first child at every tick, so an earlier child can take over from one that
    // was running.
    for (const NodePtr& child : children_) {
        if (const BEHAVIOR_STATUS status = child->execute(agent); status != BEHAVIOR_FAILURE)
            return status;
    }
    started_ = false;
    return children_.empty() ? BEHAVIOR_SUCCESS : BEHAVIOR_FAILURE;
}

void ParallelNode::init(void* agent) {
    initChildren(agent);
    statuses_.assign(children_.size(), BEHAVIOR_RUNNING);
}

BEHAVIOR_STATUS ParallelNode::execute(void* agent) {
    // The sizes differ before the first run and after a child has been added.
    if (statuses_.size() != children_.size())
        init(agent);
    const BEHAVIOR_STATUS status = runChildren(agent);
    // Sets every status back to running, so the next tick begins a new round.
    if (status != BEHAVIOR_RUNNING)
        init(agent);
    return status;
}

BEHAVIOR_STATUS ParallelNode::runChildren(void* agent) {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        BEHAVIOR_STATUS& status = statuses_[i];
        if (status == BEHAVIOR_RUNNING)
            status = children_[i]->execute(agent);
        if (status == BEHAVIOR_FAILURE && failurePolicy_ == FAIL_ON_ONE)
            return BEHAVIOR_FAILURE;
        if (status == BEHAVIOR_FAILURE)
            status = children_[i]->execute(agent);
    }

    const auto all = std::ssize(statuses_);
    if (failurePolicy_ == FAIL_ON_ALL && std::ranges::count(statuses_, BEHAVIOR_FAILURE) == all)
        return BEHAVIOR_FAILURE;
    const auto needed = successPolicy_ == SUCCEED_ON_ALL ? all : 1;
    return std::ranges::count(statuses_, BEHAVIOR_SUCCESS) >= needed ? BEHAVIOR_SUCCESS : BEHAVIOR_RUNNING;
}

ProbabilityNode::ProbabilityNode() {
    probabilityGenerator().seed(static_cast<std::mt19937::result_type>(std::time(nullptr)));
}

void ProbabilityNode::addChild(NodePtr child, double weight) {
    // Running sums: weights 1, 2 and 1 are stored as 1, 3 and 4. Sums and children must grow
    // together, because `pickChild` uses one index for both.
    weightSums_.push_back(weight + (weightSums_.empty() ? 0 : weightSums_.back()));
    BehaviorTreeInternalNode::addChild(std::move(child));
}

void ProbabilityNode::init(void* agent) {
    current_ = nullptr;
    initChildren(agent);
}

BEHAVIOR_STATUS ProbabilityNode::execute(void* agent) {
    BehaviorTreeNode* child = current_ ? current_ : pickChild();
    const BEHAVIOR_STATUS status = child->execute(agent);
    current_ = status == BEHAVIOR_RUNNING ? child : nullptr;
    return status;
}

BehaviorTreeNode* ProbabilityNode::pickChild() const {
    const double share = static_cast<double>(probabilityGenerator()()) / std::mt19937::max();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // With sums 1, 3 and 4, a share of 0.5 looks for 2 and picks the second child.
        if (weightSums_[i] >= share * weightSums_.back())
            return children_[i].get();
    }
    throw std::runtime_error("shouldn't be here");
}

} // namespace vq::BehaviorTree
