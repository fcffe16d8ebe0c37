/*
 * Turns touch and wheel callbacks into presses, clicks and drags, and keeps a widget's state, size
 * and placement. A touch enters through beginTouch, which remembers the finger that onTouchBegan
 * claims; later events count only for that finger and end in finishTouch. Brightness and highlight
 * together choose the look, and the highlight at release decides whether the touch was a click.
 * While touches propagate, the same touch also drives the nearest touch-enabled scroll view above,
 * which can take the press over.
 */
#include "engine/widget/Widget.h"

#include "engine/input/InputDispatcher.h"
#include "engine/scene/FrameDriver.h"
#include "engine/widget/ScrollView.h"

#include <algorithm>

namespace engine {

Widget::Widget() {
    setAnchor(ANCHOR_CENTER);
    setCascadesOpacity(true);
    setSwallowsTouches(true);
}

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    // The listeners are installed once and stay when touch is switched off; takesTouchAt then
    // refuses new touches.
    if (enabled && !listeners().touch.began)
        listenToInput();
}

void Widget::onClick(std::function<void()> handler) {
    clickHandler_ = std::move(handler);
    setTouchEnabled(true);
}

bool Widget::hitTest(Vec2 point) const {
    return hitArea_.value_or(Rect({}, contentSize())).contains(toLocal(point));
}

bool Widget::takesTouchAt(Vec2 point) const {
    if (!touchEnabled_ || !enabled_ || !isShown() || !hitTest(point))
        return false;
    // What a clipping ancestor cuts off is not drawn, so it must not be pressed either: the point
    // has to lie on each such ancestor too.
    for (const Node* node = parent(); node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && widget->clipsChildren() && !widget->hitTest(point))
            return false;
    }
    return true;
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling clears the highlight, so releasing a finger that is already down is no click.
    setState(enabled, highlighted_ && enabled);
}

void Widget::setBright(bool bright) {
    setState(bright, highlighted_);
}

void Widget::setHighlighted(bool highlighted) {
    setState(bright_, highlighted);
}

void Widget::setContentSize(Size size) {
    customSize_ = size;
    fitsContent_ = false;
    onSizeChanged();
}

void Widget::setFitsContent(bool fits) {
    if (!fits && customSize_ == Size{})
        customSize_ = naturalSize();
    fitsContent_ = fits;
    onSizeChanged();
}

void Widget::applyLayout() {
    const Size room = contentHolder().contentSize();
    const auto resolve = [](const std::optional<Length>& length, float parentLength, float own) {
        return length ? length->within(parentLength) : own;
    };
    for (Node* node : children()) {
        auto* child = dynamic_cast<Widget*>(node);
        if (!child)
            continue;
        const auto& [x, y, width, height] = child->placement_;
        // Setting a size ends fitting to the content, so it happens only when the placement names
        // a side. The other side then comes from customSize_, which is 0 for a child that was
        // never given a size.
        if (width || height) {
            child->setContentSize({std::max(0.0f, resolve(width, room.width, child->customSize_.width)),
                                   std::max(0.0f, resolve(height, room.height, child->customSize_.height))});
        }
        if (x || y)
            child->setPosition(
                {resolve(x, room.width, child->position().x), resolve(y, room.height, child->position().y)});
        // Comes after the child's own size is set, because its children are resolved against that.
        child->applyLayout();
    }
}

double Widget::deliberateHoldAt(Vec2 point) const {
    if (!deliberate_)
        return 0;
    double arrival = 0;
    // The nearest node above that covers the screen came up under a press meant for what lay there before.
    for (const Node* node = this; node; node = node->parent())
        if (node->covers()) {
            // Negative once the cover has been up for longer than the hold; the maximum below
            // turns that into 0.
            arrival = InputDispatcher::DELIBERATE_SECONDS - (frameDriver().clock() - node->arrivedAt());
            break;
        }
    return std::max({0.0, arrival, input().coveredFor(point)});
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!takesTouchAt(touch.position))
        return false;
    // Taken, so that it reaches nothing behind either, but never a click.
    const bool secondPress =
        ignoresSecondPress_ && frameDriver().clock() - lastClickAt_ < InputDispatcher::HOLD_SECONDS;
    pressTakenOver_ = secondPress || deliberateHoldAt(touch.position) > 0;
    // The highlight stays off here, and without it a release does not click. The flag keeps later
    // moves from switching it on.
    if (pressTakenOver_)
        return true;
    setHighlighted(true);
    if (ScrollView* view = draggedScrollView())
        view->beginDrag(touch);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    // Once the view has taken the drag, the flag holds until the next touch, so moving back onto
    // the widget does not make it clickable again.
    if (ScrollView* view = draggedScrollView(); view && view->continueDrag(touch))
        pressTakenOver_ = true;
    setHighlighted(enabled_ && !pressTakenOver_ && hitTest(touch.position));
}

void Widget::onTouchEnded(const Touch& touch) {
    // Read first, because the cancel step clears the highlight.
    const bool clicked = highlighted_ && enabled_;
    // Named with its class, so that an override of the cancel handler does not run on an ordinary
    // release.
    Widget::onTouchCancelled(touch);
    if (!clicked)
        return;
    lastClickAt_ = frameDriver().clock();
    onClicked();
    // A copy, because the handler may replace itself.
    if (const auto handler = clickHandler_)
        handler();
}

void Widget::onTouchCancelled(const Touch& touch) {
    if (ScrollView* view = draggedScrollView())
        view->endDrag(touch);
    setHighlighted(false);
}

bool Widget::onWheel(float notches) {
    ScrollView* view = enclosingScrollView();
    return view && view->onWheel(notches);
}

void Widget::onExit() {
    // A finger still down when the widget leaves is cancelled, which ends its scroll drag and
    // highlight. It is forgotten first, so its later events are ignored.
    if (finger_)
        Widget::onTouchCancelled({*std::exchange(finger_, std::nullopt)});
}

ButtonVisualState Widget::stateLook() const {
    return !bright_ ? BUTTON_DISABLED : highlighted_ ? BUTTON_PRESSED : BUTTON_NORMAL;
}

bool Widget::isCoveredAt(Vec2 point) const {
    // Climbs to the root. At each level, the siblings later in the list lie in front, and one that
    // swallows the touch, itself or through a descendant, covers this widget. The widget's own
    // children do not count.
    for (const Node* node = this; node->parent(); node = node->parent()) {
        const std::vector<Node*> siblings = node->parent()->children();
        const auto self = std::ranges::find(siblings, node);
        if (self != siblings.end() &&
            std::any_of(self + 1, siblings.end(), [&](Node* front) { return swallowsAt(*front, point); }))
            return true;
    }
    return false;
}

bool Widget::swallowsAt(Node& node, Vec2 point) {
    if (!node.isVisible())
        return false;
    auto* widget = dynamic_cast<Widget*>(&node);
    if (widget && widget->listeners().touch.swallows && widget->takesTouchAt(point))
        return true;
    return std::ranges::any_of(node.children(), [&](Node* child) { return swallowsAt(*child, point); });
}

void Widget::listenToInput() {
    TouchListener& listener = listeners().touch;
    listener.began = [this](const Touch& touch) { return beginTouch(touch); };
    listener.moved = [this](const Touch& touch) {
        if (finger_ != touch.id)
            return;
        touchMoved_ = true;
        onTouchMoved(touch);
    };
    listener.ended = [this](const Touch& touch) { finishTouch(touch, &Widget::onTouchEnded); };
    listener.cancelled = [this](const Touch& touch) { finishTouch(touch, &Widget::onTouchCancelled); };
    listeners().mouse.wheel = [this](Vec2 point, float notches) {
        // A turn that scrolled nothing is still taken when the widget swallows touches.
        return takesTouchAt(point) && (onWheel(notches) || listeners().touch.swallows);
    };
}

bool Widget::beginTouch(const Touch& touch) {
    // A second finger is swallowed like the first, and then ignored.
    if (finger_ && finger_ != touch.id)
        return takesTouchAt(touch.position);
    touchMoved_ = false;
    finger_ = onTouchBegan(touch) ? std::optional(touch.id) : std::nullopt;
    return finger_.has_value();
}

void Widget::finishTouch(const Touch& touch, void (Widget::*handler)(const Touch&)) {
    if (finger_ != touch.id)
        return;
    // Cleared before the handler runs, since a click may remove the widget: onExit then finds no
    // finger and does not cancel a second time.
    finger_.reset();
    touchMoved_ = false;
    touchEnd_ = touch.position;
    (this->*handler)(touch);
}

void Widget::setState(bool bright, bool highlighted) {
    const ButtonVisualState before = stateLook();
    bright_ = bright;
    highlighted_ = highlighted;
    // Highlighting a widget that is not bright changes no look, because the disabled look wins.
    if (stateLook() != before)
        showLook(stateLook());
}

ScrollView* Widget::enclosingScrollView() const {
    for (Node* node = parent(); node; node = node->parent())
        if (auto* view = dynamic_cast<ScrollView*>(node); view && view->isTouchEnabled())
            return view;
    return nullptr;
}

// Only drags obey the propagation switch; onWheel asks for the enclosing view directly.
ScrollView* Widget::draggedScrollView() const {
    return propagatesTouches_ ? enclosingScrollView() : nullptr;
}

} // namespace engine
