/*
 * Moves an inner container behind a clipped view, by finger, by wheel or over time. Touch handlers
 * feed a `Drag`, whose speed `update` measures and which may leave a `Glide` behind when the
 * finger lifts; timed scrolls and the wheel set a `Glide` directly, and `update` advances it.
 * Scrolling along the main axis goes through `setOffset`, which clamps, refreshes the bars and
 * tells the listener. Panning is a second, sideways movement that a drag can turn into instead of
 * a scroll.
 */
#include "engine/widget/ScrollView.h"

#include "engine/input/InputDispatcher.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr float DRAG_THRESHOLD = 7;
/// How far above the lower edge a touch still takes hold of the pan bar.
constexpr float PAN_BAR_REACH = 18;
constexpr float POINTS_PER_NOTCH = 90;
/// The share of the remaining way that an easing glide covers in a second, were it not slowing down.
constexpr float INERTIA_RATE = 4;
constexpr float WHEEL_RATE = 16;
/// How quickly the measured speed of a drag forgets its past, per second.
constexpr float SPEED_RATE = 30;
constexpr float MIN_FLING_SPEED = 60;
constexpr float ARRIVED = 0.3f;

// The share of a remaining way to cover in `dt`. At rate 4, a step of 0.1 s covers about 0.33; two
// steps of 0.05 s leave the same rest, so the result does not depend on the frame rate.
float approach(float rate, float dt) {
    return 1 - std::exp(-rate * dt);
}

/// The scrolled children, which fade out towards the view's edges when asked to.
class Container : public Node {
public:
    void visit(Renderer& renderer, const Transform& parentToWorld) override {
        // The fade's rectangle is the view's, taken in the view's own space, so it stays put while
        // the container moves beneath it.
        const bool fades = (top_ > 0 || bottom_ > 0) && parent() && isVisible();
        if (fades)
            renderer.pushFade(parentToWorld.bounds({{}, parent()->contentSize()}), top_, bottom_);
        Node::visit(renderer, parentToWorld);
        if (fades)
            renderer.popFade();
    }

    void setFade(float top, float bottom) {
        top_ = top;
        bottom_ = bottom;
    }
    [[nodiscard]] std::pair<float, float> fade() const { return {top_, bottom_}; }

private:
    float top_ = 0;
    float bottom_ = 0;
};

} // namespace

ScrollView::ScrollView() : container_(make<Container>()), bar_(make<ScrollBar>()) {
    setTouchEnabled(true);
    setPropagatesTouches(false);
    setClipping(true);
    container_->setCascadesOpacity(true);
    // `addInnerChild` is needed here because `addChild` forwards to the container, which would
    // then be added to itself.
    addInnerChild(container_, 0);
    addInnerChild(bar_, 1);
}

void ScrollView::setEdgeFade(float top, float bottom) {
    static_cast<Container*>(container_)->setFade(top, bottom);
}

std::pair<float, float> ScrollView::edgeFade() const {
    return static_cast<const Container*>(container_)->fade();
}

void ScrollView::setDirection(ScrollDirection direction) {
    direction_ = direction;
    updateBar();
}

void ScrollView::setInnerSize(Size size) {
    // Kept apart from the container's real size, which is raised to at least the view's, so that a
    // view that grows and shrinks again gets the wanted size back.
    wantedInnerSize_ = size;
    resizeContainer();
}

float ScrollView::scrolledPercent() const {
    return range() > 0 ? offset() / range() * 100 : 0;
}

void ScrollView::jumpToPercent(float percent) {
    stopScrolling();
    setOffset(range() * percent / 100);
}

void ScrollView::scrollToPercent(float percent, float seconds, float hold) {
    const float target = range() * std::clamp(percent, 0.0f, 100.0f) / 100;
    // The speed has no sign; `glide` takes the direction from the target. From offset 100 to 400
    // in 3 seconds gives 100 points a second. With no time or no way to go the jump happens at
    // once and `hold` is not used.
    if (seconds > 0 && target != offset())
        glide_ = Glide{.target = target, .speed = std::abs(target - offset()) / seconds, .hold = hold};
    else
        jumpToPercent(percent);
}

void ScrollView::stopScrolling() {
    glide_.reset();
}

void ScrollView::setScrollBar(const ScrollBarStyle& style) {
    bar_->setStyle(style);
    setScrollBarEnabled(true);
}

void ScrollView::setScrollBarEnabled(bool enabled) {
    bar_->setVisible(enabled);
    updateBar();
}

void ScrollView::enablePanning(const ScrollBarStyle& style) {
    if (!panBar_) {
        panBar_ = make<ScrollBar>();
        addInnerChild(panBar_, 1);
    }
    panBar_->setStyle(style);
    updateBar();
}

void ScrollView::setPan(float pan) {
    if (!panBar_)
        return;
    container_->setPositionX(-std::clamp(pan, 0.0f, panRange()));
    updateBar();
    panBar_->wake();
}

void ScrollView::update(float dt) {
    if (dt <= 0)
        return;
    // Emptying `travelled` makes each step count only its own points. A finger that covers 10
    // points in 1/60 s moves at 600 a second; from rest, the smoothed speed becomes about 236
    // after that step.
    if (drag_)
        drag_->speed += (std::exchange(drag_->travelled, 0.0f) / dt - drag_->speed) * approach(SPEED_RATE, dt);
    if (glide_) {
        glide(dt);
        if (!drag_)
            input().pointerStill();
    }
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!Panel::onTouchBegan(touch))
        return false;
    beginDrag(touch);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (continueDrag(touch))
        setHighlighted(false);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    endDrag(touch);
    Panel::onTouchEnded(touch);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    endDrag(touch);
    Panel::onTouchCancelled(touch);
}

bool ScrollView::onWheel(float notches) {
    if (wheelHandler_) {
        wheelHandler_(notches);
        return true;
    }
    // The ease rate doubles as the mark of a wheel glide. Further notches then add to its target
    // rather than to the present offset, so two quick notches of -1 from the top aim at 180, not
    // short of it, and the listener hears of one beginning.
    const bool wheeling = glide_ && glide_->easeRate == WHEEL_RATE;
    const float from = wheeling ? glide_->target : offset();
    glide_ = Glide{.target = std::clamp(from - notches * POINTS_PER_NOTCH, 0.0f, range()), .easeRate = WHEEL_RATE};
    if (!wheeling)
        send(ScrollEvent::SCROLLING_BEGAN);
    return true;
}

void ScrollView::onEnter() {
    scheduleUpdate();
}

void ScrollView::onExit() {
    Panel::onExit();
    // The finger's later events may not arrive here, so the drag is dropped; a glide stays set.
    drag_.reset();
}

void ScrollView::onSizeChanged() {
    Panel::onSizeChanged();
    resizeContainer();
}

float ScrollView::offset() const {
    // With a view of 100 and an inner height of 300 the range is 200: y is -200 at the top, giving
    // 0, and 0 at the bottom, giving 200.
    return direction_ == ScrollDirection::VERTICAL ? range() + innerPosition().y : -innerPosition().x;
}

float ScrollView::range() const {
    const Size spare = innerSize() - contentSize();
    return std::max(0.0f, direction_ == ScrollDirection::VERTICAL ? spare.height : spare.width);
}

void ScrollView::setOffset(float offset) {
    offset = std::clamp(offset, 0.0f, range());
    const Vec2 before = innerPosition();
    if (direction_ == ScrollDirection::VERTICAL)
        container_->setPositionY(offset - range());
    else
        container_->setPositionX(-offset);
    // A move that the clamp cancels wakes no bar and sends no event. Otherwise the bars are
    // brought up to date before the listener runs.
    if (innerPosition() == before)
        return;
    updateBar();
    bar_->wake();
    send(ScrollEvent::CONTAINER_MOVED);
}

void ScrollView::beginDrag(const Touch& touch) {
    // A view whose touch was switched off during a drag has not heard that finger go.
    if (drag_ && drag_->finger != touch.id && input().touch(drag_->finger))
        return;
    stopScrolling();
    drag_ = Drag{.finger = touch.id, .reached = alongAxis(touch.position), .startPan = pan()};
}

bool ScrollView::continueDrag(const Touch& touch) {
    if (!drag_ || drag_->finger != touch.id || !isTouchEnabled())
        return false;
    if (continuePan(touch))
        return true;
    // Until the threshold is passed `reached` stays at the start, so the first scroll includes
    // those points and the content catches up with the finger. Afterwards a repeated call for the
    // same touch finds 0 left to move.
    const float moved = alongAxis(touch.position) - drag_->reached;
    if (!drag_->scrolling && std::abs(moved) < DRAG_THRESHOLD)
        return false;
    drag_->reached += moved;
    // Counts the finger's way even where `setOffset` clamps; `reached` advances too, so turning
    // back at an end moves the content at once.
    drag_->travelled += moved;
    if (!std::exchange(drag_->scrolling, true))
        send(ScrollEvent::SCROLLING_BEGAN);
    setOffset(offset() + moved);
    return true;
}

bool ScrollView::continuePan(const Touch& touch) {
    // A drag that has begun to scroll cannot become a pan.
    if (drag_->scrolling || panRange() <= 0)
        return false;
    const Vec2 start = toLocal(touch.start);
    const Vec2 moved = toLocal(touch.position) - start;
    // The way sideways must be at least 7 points and no less than the way up or down: 10 across
    // and 12 up is not a pan.
    if (!drag_->panning && std::abs(moved.x) < std::max(DRAG_THRESHOLD, std::abs(moved.y)))
        return false;
    drag_->panning = true;
    // The bar stands for the view, so it moves against the content.
    const float gain = start.y < PAN_BAR_REACH ? innerSize().width / contentSize().width : -1;
    setPan(drag_->startPan + gain * moved.x);
    return true;
}

void ScrollView::endDrag(const Touch& touch) {
    if (!drag_ || drag_->finger != touch.id)
        return;
    // An ease starts at its rate times the distance, so dividing the speed by the rate makes the
    // glide set out as fast as the finger: 400 points a second aim 100 points ahead. The target
    // may lie beyond the end, where `glide` stops.
    if (drag_->scrolling && std::abs(drag_->speed) >= MIN_FLING_SPEED)
        glide_ = Glide{.target = offset() + drag_->speed / INERTIA_RATE, .easeRate = INERTIA_RATE};
    drag_.reset();
}

float ScrollView::alongAxis(Vec2 point) const {
    const Vec2 local = toLocal(point);
    return direction_ == ScrollDirection::VERTICAL ? local.y : -local.x;
}

void ScrollView::glide(float dt) {
    if (glide_->hold > 0) {
        glide_->hold -= dt;
        return;
    }
    const float remaining = glide_->target - offset();
    const float step = glide_->speed > 0 ? glide_->speed * dt : std::abs(remaining) * approach(glide_->easeRate, dt);
    // A steady glide arrives when one step covers the rest. An easing one only ever covers a share
    // of it, so it counts as arrived within 0.3 points and is put exactly on the target.
    const bool arrives = std::abs(remaining) <= (glide_->speed > 0 ? step : ARRIVED);
    const float next = arrives ? glide_->target : offset() + std::copysign(step, remaining);
    // Ended before `setOffset` sends its event, so a listener can start a new glide without losing
    // it here. `next` had to be worked out first, as this clears the target.
    if (arrives || next < 0 || next > range())
        stopScrolling();
    setOffset(next);
}

void ScrollView::resizeContainer() {
    const Size view = contentSize();
    // An inner size no smaller than the view also keeps `panRange` from going negative, which the
    // clamp in `setPan` relies on.
    const Size inner{std::max(wantedInnerSize_.width, view.width), std::max(wantedInnerSize_.height, view.height)};
    stopScrolling();
    container_->setContentSize(inner);
    // Goes back to the top but keeps the place sideways, as far as the new width allows: x of -200
    // becomes -150 for a view of 100 and a container of 250.
    container_->setPosition({std::max(innerPosition().x, view.width - inner.width), view.height - inner.height});
    updateBar();
}

void ScrollView::updateBar() {
    bar_->show(contentSize(), direction_ == ScrollDirection::VERTICAL, offset(), range());
    if (panBar_)
        panBar_->show(contentSize(), false, pan(), panRange());
}

void ScrollView::send(ScrollEvent event) {
    if (listener_)
        listener_(event);
}

} // namespace engine
