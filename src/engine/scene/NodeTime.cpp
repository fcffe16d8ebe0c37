// A node's life in the running scene: entering and leaving, actions and updates.

#include "engine/scene/Node.h"

#include "engine/input/InputDispatcher.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/Scheduler.h"

#include <cassert>

namespace engine {

// Any of the hooks below may add or remove nodes, so each step checks that it is still due.

void Node::enter() {
    if (running_ || (parent_ && !parent_->running_))
        return;
    running_ = true;
    scheduler().refresh(*this);
    if (covers_ && visible_) {
        input().coverArrived();
        // One that comes up with its screen comes up as the screen does, and the change of screen holds the presses.
        arrivedAt_ = frameDriver().isChangingScene() ? NEVER : frameDriver().clock();
    }
    for (Node* child : allChildren())
        if (child->parent_ == this)
            child->enter();
    if (running_)
        onEnter();
}

void Node::finishEntering() {
    if (!running_ || entered_)
        return;
    entered_ = true;
    for (Node* child : allChildren())
        child->finishEntering();
    if (running_)
        onEnterTransitionFinished();
}

void Node::exit() {
    if (!running_)
        return;
    running_ = false;
    entered_ = false;
    scheduler().refresh(*this);
    // One that goes with its screen is the screen's: the change of screen holds the presses.
    if (covers_ && visible_ && !frameDriver().isChangingScene())
        input().coverLeft(coveredArea());
    onExit();
    for (Node* child : allChildren())
        if (child->parent_ == this)
            child->exit();
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleUpdate();
    for (Node* child : allChildren())
        child->cleanUp();
}

void Node::runAction(Action* action, int tag) {
    assert(action);
    actions_.push_back({action, tag});
    scheduler().refresh(*this);
}

void Node::stopAllActions() {
    for (RunningAction& entry : actions_)
        entry.action = nullptr;
}

void Node::stopActions(int tag) {
    for (RunningAction& entry : actions_)
        if (entry.tag == tag)
            entry.action = nullptr;
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(actions_,
                               [tag](const RunningAction& entry) { return entry.action && entry.tag == tag; });
}

int Node::actionCount() const {
    return static_cast<int>(
        std::ranges::count_if(actions_, [](const RunningAction& entry) { return entry.action != nullptr; }));
}

void Node::stepActions(float dt) {
    // Callbacks may start and stop actions, so entries are reached by index and swept only afterwards.
    for (std::size_t i = 0, count = actions_.size(); i < count && running_; ++i) {
        const RefPtr<Action> action = actions_[i].action;
        if (!action)
            continue;
        const double elapsed = actions_[i].elapsed += dt;
        if (!std::exchange(actions_[i].begun, true))
            action->begin(*this);
        action->seek(*this, std::min(elapsed, action->duration()));
        if (elapsed >= action->duration())
            actions_[i].action = nullptr;
    }
    if (std::erase_if(actions_, [](const RunningAction& entry) { return !entry.action; }) > 0)
        scheduler().refresh(*this);
}

void Node::scheduleUpdate(int priority) {
    static std::uint64_t tickets = 0;
    if (wantsUpdate_ && priority == updatePriority_)
        return;
    unscheduleUpdate();
    wantsUpdate_ = true;
    updatePriority_ = priority;
    updateTicket_ = ++tickets;
    scheduler().refresh(*this);
}

void Node::unscheduleUpdate() {
    wantsUpdate_ = false;
    scheduler().refresh(*this);
}

} // namespace engine
