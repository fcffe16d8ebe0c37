/*
 * Routes touches, keys and mouse input to the running scene's listeners, and holds back presses
 * that come too soon after the screen changed. A new finger passes `holdsPress`, becomes a contact
 * and is offered to single-touch listeners; those that accept it become its claimants and get its
 * later movement and end. Touches that no listener swallowed also go to the multi-touch listeners
 * as a group. Held fingers, keys and buttons are remembered so that their release is dropped as
 * well. The time limits are compared with the frame driver's clock.
 */
#include "engine/input/InputDispatcher.h"

#include "engine/scene/FrameDriver.h"

#include <algorithm>
#include <utility>

namespace engine {

// Callbacks are copied before they are called, since one may replace itself, and contacts are looked up afresh after
// every call, since one may send input of its own.

std::vector<Node*> InputDispatcher::listeningNodes() {
    std::vector<Node*> nodes;
    if (Scene* scene = frameDriver().runningScene(); scene && !frameDriver().isChangingScene())
        scene->collectListening(nodes);
    std::ranges::reverse(nodes);
    return nodes;
}

template <class Listener, class Callback, class... Args>
void InputDispatcher::broadcast(Listener Listeners::*listener, Callback Listener::*callback, Args... args) {
    // `isRunning` is asked just before each call, since an earlier listener may have stopped the
    // node.
    for (Node* node : listeningNodes())
        if (const Callback call = (node->listeners().*listener).*callback; call && node->isRunning())
            call(args...);
}

const Touch* InputDispatcher::touch(int id) const {
    for (const Contact& contact : contacts_)
        if (contact.touch.id == id)
            return &contact.touch;
    return nullptr;
}

InputDispatcher::Contact* InputDispatcher::contact(int id) {
    const auto found = std::ranges::find(contacts_, id, [](const Contact& contact) { return contact.touch.id; });
    return found == contacts_.end() ? nullptr : &*found;
}

void InputDispatcher::touchesBegan(std::span<const Finger> fingers) {
    std::vector<Touch> unswallowed;
    for (const Finger& finger : fingers) {
        // A new press starts afresh: an entry left from an earlier one with this id goes.
        std::erase(unheard_, finger.id);
        const bool unheard = holdsPress(finger.position, false);
        if (unheard)
            unheard_.push_back(finger.id);
        if (unheard || contact(finger.id))
            continue;
        const Touch touch{finger.id, finger.position, finger.position, finger.position};
        // The contact must exist before the offer, which looks it up to record who claims the
        // touch.
        contacts_.push_back({touch});
        if (!offer(touch))
            unswallowed.push_back(touch);
    }
    if (!unswallowed.empty())
        broadcast(&Listeners::touches, &MultiTouchListener::began, std::span<const Touch>(unswallowed));
}

/// Returns whether the touch was swallowed.
bool InputDispatcher::offer(const Touch& touch) {
    for (Node* node : listeningNodes()) {
        const auto began = node->listeners().touch.began;
        if (!began || !node->isRunning() || !began(touch))
            continue;
        Contact* claimed = contact(touch.id);
        // The callback ended or cancelled this touch. Reporting it as swallowed stops the offer
        // and keeps the multi-touch listeners from hearing it begin.
        if (!claimed)
            return true;
        claimed->claimants.push_back(node);
        if (node->listeners().touch.swallows)
            return claimed->swallowed = true;
    }
    return false;
}

void InputDispatcher::follow(std::span<const Finger> fingers, OneCallback one, AllCallback all, bool lifted) {
    std::vector<Touch> unswallowed;
    for (const Finger& finger : fingers) {
        if (lifted)
            std::erase(unheard_, finger.id);
        Contact* known = contact(finger.id);
        if (!known || frameDriver().isChangingScene())
            continue;
        // A finger that is lifted where it last was keeps its last movement, for whoever wants to glide on.
        if (!lifted || finger.position != known->touch.position)
            known->touch.previous = std::exchange(known->touch.position, finger.position);

        // The copy outlives the erasure, and the contact goes before the callbacks so that one
        // that cancels all touches does not end this one twice.
        const Contact current = *known;
        if (lifted)
            contacts_.erase(contacts_.begin() + (known - contacts_.data()));
        if (!current.swallowed)
            unswallowed.push_back(current.touch);
        for (Node* node : current.claimants)
            if (const auto call = node->listeners().touch.*one; call && node->isRunning())
                call(current.touch);
    }
    if (!unswallowed.empty())
        broadcast(&Listeners::touches, all, std::span<const Touch>(unswallowed));
}

void InputDispatcher::touchesMoved(std::span<const Finger> fingers) {
    follow(fingers, &TouchListener::moved, &MultiTouchListener::moved, false);
}

void InputDispatcher::touchesEnded(std::span<const Finger> fingers) {
    follow(fingers, &TouchListener::ended, &MultiTouchListener::ended, true);
}

void InputDispatcher::touchesCancelled(std::span<const Finger> fingers) {
    follow(fingers, &TouchListener::cancelled, &MultiTouchListener::cancelled, true);
}

void InputDispatcher::cancelTouches() {
    unheard_.clear();
    // Copied out first, because `follow` erases from `contacts_` on the way.
    std::vector<Finger> fingers;
    for (const Contact& contact : contacts_)
        fingers.push_back({contact.touch.id, contact.touch.position});
    touchesCancelled(fingers);
}

void InputDispatcher::coverLeft(const Rect& area) {
    leave(area);
    // Where the press that closed it fell, the player who presses again expects it still there.
    const double now = frameDriver().clock();
    // With a press at 10 s and a cover leaving at 10.5 s, the whole area waits until 11.2 s and a
    // 96-point square around the press until 13 s.
    if (lastPress_ && now - lastPress_->clock < CLOSING_PRESS_SECONDS && area.contains(lastPress_->at)) {
        const Vec2 reach{HOLD_REACH, HOLD_REACH};
        covers_.push_back({{lastPress_->at - reach, Size{2 * HOLD_REACH, 2 * HOLD_REACH}}, now + UNSEEN_CLOSE_SECONDS});
    }
}

void InputDispatcher::leave(const Rect& area) {
    const double now = frameDriver().clock();
    std::erase_if(covers_, [now](const LeftCover& cover) { return now >= cover.until; });
    covers_.push_back({area, now + DELIBERATE_SECONDS});
    holdAfterLeaving();
}

void InputDispatcher::screenChanged() {
    // Every press is held for the moment, deliberate ones no longer: the screen is new to the player, who looks for
    // what to press on it, and no button of the last one stood there to be pressed out of habit.
    holdWhileArriving(0);
    holdAfterLeaving();
}

void InputDispatcher::holdAfterLeaving() {
    // The later limit wins, so a new hold cannot shorten one that is running.
    repeatHoldUntil_ = std::max(repeatHoldUntil_, frameDriver().clock() + HOLD_SECONDS);
    // `key` finds Back among the held keys when it comes up and drops the release.
    if (std::exchange(backDown_, false))
        heldKeys_.push_back(Key::BACK);
}

void InputDispatcher::coverClosedByAnother(const Rect& area) {
    covers_.push_back({area, frameDriver().clock() + UNSEEN_CLOSE_SECONDS});
}

void InputDispatcher::settling(const Rect& area, double seconds) {
    covers_.push_back({area, frameDriver().clock() + seconds + HOLD_SECONDS});
}

void InputDispatcher::coverArrived() {
    holdWhileArriving(0);
}

void InputDispatcher::holdWhileArriving(double seconds) {
    holdUntil_ = std::max(holdUntil_, frameDriver().clock() + seconds + HOLD_SECONDS);
}

double InputDispatcher::coveredFor(Vec2 point) const {
    const double now = frameDriver().clock();
    double left = 0;
    for (const LeftCover& cover : covers_)
        if (cover.area.contains(point))
            left = std::max(left, cover.until - now);
    return left;
}

bool InputDispatcher::isHolding(std::optional<Vec2> at) const {
    const double now = frameDriver().clock();
    if (now < holdUntil_)
        return true;
    // A key has no place and is held throughout. A press 30 points from the last one is held, one
    // 60 points away is heard.
    return now < repeatHoldUntil_ && (!at || !lastPress_ || at->distance(lastPress_->at) <= HOLD_REACH);
}

bool InputDispatcher::holdsPress(Vec2 at, bool asButton) {
    const double now = frameDriver().clock();
    // The finger's own callback may have closed something and begun a hold, which would catch its
    // button at distance 0. The same clock and place identify the pair, and the button takes the
    // finger's answer.
    if (asButton && lastPress_ && std::exchange(lastPress_->buttonToCome, false) && lastPress_->clock == now &&
        lastPress_->at == at)
        return lastPress_->held;
    const bool held = frameDriver().isChangingScene() || isHolding(at);
    // Noted after `isHolding` has compared with the press before; otherwise each press would be at
    // distance 0 from itself.
    lastPress_ = Press{.at = at, .clock = now, .held = held, .buttonToCome = !asButton};
    return held;
}

void InputDispatcher::key(Key key, bool down) {
    if (!down && std::erase(heldKeys_, key) > 0)
        return;
    if (down && key == Key::BACK && !contacts_.empty()) {
        heldKeys_.push_back(key);
        cancelTouches();
        return;
    }
    if (down && (isHolding() || frameDriver().isChangingScene())) {
        heldKeys_.push_back(key);
        return;
    }
    // Cleared before the listeners hear the release: if one closes something then,
    // `holdAfterLeaving` must not hold a Back that is already up, or the next release would be
    // lost.
    if (key == Key::BACK)
        backDown_ = down;
    broadcast(&Listeners::keys, down ? &KeyListener::pressed : &KeyListener::released, key);
}

void InputDispatcher::text(std::string_view typed) {
    broadcast(&Listeners::keys, &KeyListener::typed, typed);
}

void InputDispatcher::setTyping(const Node& node, bool typing) {
    // Erasing first keeps a node from being listed twice, and serves as the removal when `typing`
    // is false.
    std::erase(typists_, &node);
    if (typing)
        typists_.push_back(&node);
}

bool InputDispatcher::wantsText() const {
    return std::ranges::any_of(typists_, &Node::isRunning);
}

void InputDispatcher::mouseButton(Vec2 position, MouseButton button, bool down) {
    if (!down && std::erase(heldButtons_, button) > 0)
        return;
    if (down && holdsPress(position, true)) {
        heldButtons_.push_back(button);
        return;
    }
    broadcast(&Listeners::mouse, down ? &MouseListener::pressed : &MouseListener::released, position, button);
}

void InputDispatcher::mouseMoved(Vec2 position) {
    pointer_ = position;
    broadcast(&Listeners::mouse, &MouseListener::moved, position);
}

void InputDispatcher::pointerStill() {
    if (pointer_)
        broadcast(&Listeners::mouse, &MouseListener::moved, *pointer_);
}

bool InputDispatcher::wheel(Vec2 position, float notches) {
    // Stops at the first listener that returns true, so nodes further back do not hear a turn that
    // was taken.
    return std::ranges::any_of(listeningNodes(), [&](Node* node) {
        const auto call = node->listeners().mouse.wheel;
        return call && node->isRunning() && call(position, notches);
    });
}

// Removes the plain pointers to the node, which own nothing. A contact it swallowed stays
// swallowed, so the multi-touch listeners do not pick it up halfway.
void InputDispatcher::forget(const Node& node) {
    setTyping(node, false);
    for (Contact& contact : contacts_)
        std::erase(contact.claimants, &node);
}

// No listener is told. The ids move to `unheard_`, so `isFingerDown` still counts them, and
// `follow` removes each on its lift.
void InputDispatcher::dropTouches() {
    for (const Contact& contact : contacts_)
        unheard_.push_back(contact.touch.id);
    contacts_.clear();
}

InputDispatcher& input() {
    static InputDispatcher instance;
    return instance;
}

} // namespace engine
