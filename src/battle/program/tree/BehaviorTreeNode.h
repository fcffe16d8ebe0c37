#pragma once

/// The base of the behaviour trees that robots' programs run as. A tree is ticked by calling `execute` on its root,
/// and lives as long as its root does.

#include <memory>
#include <vector>

namespace vq::BehaviorTree {

enum BEHAVIOR_STATUS : int {
    BEHAVIOR_SUCCESS,
    BEHAVIOR_FAILURE,
    BEHAVIOR_RUNNING, ///< Not finished; a parent that can, resumes the node at the next tick.
};

/// The agent is whoever the tree acts for. Inner nodes hand it down unread.
class BehaviorTreeNode {
public:
    BehaviorTreeNode() = default;
    BehaviorTreeNode(const BehaviorTreeNode&) = delete;
    BehaviorTreeNode& operator=(const BehaviorTreeNode&) = delete;
    virtual ~BehaviorTreeNode() = default;

    virtual BEHAVIOR_STATUS execute(void* agent) = 0;
    /// Readies the node and all below it for a fresh run. Parents see to this for their children.
    virtual void init(void* agent) = 0;
};

using NodePtr = std::unique_ptr<BehaviorTreeNode>;

class BehaviorTreeInternalNode : public BehaviorTreeNode {
public:
    virtual void addChild(NodePtr child) { children_.push_back(std::move(child)); }

protected:
    void initChildren(void* agent) {
        for (const NodePtr& child : children_)
            child->init(agent);
    }

    std::vector<NodePtr> children_;
};

} // namespace vq::BehaviorTree
