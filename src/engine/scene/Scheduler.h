#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Steps the running nodes: all actions, then all updates by ascending priority, then `EVENT_STEP`.
/// Nodes enrol themselves and may come and go during a step; one that comes during a pass waits for the next.
class Scheduler {
public:
    void step(float dt);

    /// Brings the node's enrolment into line with its state.
    void refresh(Node& node);

private:
    /// Nodes in order, each of which knows its own index. Leaving makes a gap, so that a walk is never disturbed.
    struct Roll {
        int Node::*slot;
        std::vector<Node*> nodes;
        bool changed = false;

        void setEnrolled(Node& node, bool enrolled);
        void closeGaps();
        void renumber();
    };

    void runActions(float dt);
    void runUpdates(float dt);

    Roll acting_{&Node::actionSlot_};
    Roll updating_{&Node::updateSlot_};
};

Scheduler& scheduler();

} // namespace engine
