/*
 * Keeps one roll of nodes for actions and one for updates, and walks both in a step. A node's
 * state decides its place through refresh; leaving a roll merely blanks the entry. The next walk
 * closes the gaps and renumbers before it starts, so stored indices match positions again.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/FrameDriver.h"

namespace engine {

void Scheduler::Roll::setEnrolled(Node& node, bool enrolled) {
    int& index = node.*slot;
    if (enrolled == (index >= 0))
        return;
    changed = true;
    if (enrolled) {
        index = static_cast<int>(nodes.size());
        nodes.push_back(&node);
    } else {
        // Index and entry are cleared together, so no walk reaches the node afterwards.
        nodes[std::exchange(index, -1)] = nullptr;
    }
}

void Scheduler::Roll::closeGaps() {
    std::erase(nodes, nullptr);
}

void Scheduler::Roll::renumber() {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->*slot = static_cast<int>(i);
    changed = false;
}

void Scheduler::refresh(Node& node) {
    acting_.setEnrolled(node, node.running_ && !node.actions_.empty());
    updating_.setEnrolled(node, node.running_ && node.wantsUpdate_);
}

void Scheduler::step(float dt) {
    runActions(dt);
    runUpdates(dt);
    EVENT_STEP.send(dt);
}

void Scheduler::runActions(float dt) {
    if (acting_.changed) {
        acting_.closeGaps();
        acting_.renumber();
    }
    // The count is fixed beforehand, so nodes enrolled by an action wait, and indexing survives a
    // reallocation of the vector.
    for (std::size_t i = 0, count = acting_.nodes.size(); i < count; ++i)
        if (Node* node = acting_.nodes[i]; node && !node->paused_)
            node->stepActions(dt);
}

void Scheduler::runUpdates(float dt) {
    if (updating_.changed) {
        updating_.closeGaps();
        // Among equal priorities the lower ticket goes first.
        const auto rank = [](const Node* node) { return std::pair(node->updatePriority_, node->updateTicket_); };
        if (!std::ranges::is_sorted(updating_.nodes, {}, rank))
            std::ranges::sort(updating_.nodes, {}, rank);
        updating_.renumber();
    }
    for (std::size_t i = 0, count = updating_.nodes.size(); i < count; ++i)
        if (Node* node = updating_.nodes[i]; node && !node->paused_)
            node->update(dt);
}

Scheduler& scheduler() {
    static Scheduler instance;
    return instance;
}

} // namespace engine
