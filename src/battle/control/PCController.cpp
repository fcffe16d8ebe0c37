/*
 * Turns touches, or keys and mouse, into a move vector, an aim direction and a fire request. Each
 * getter asks its stick first and falls back to key or mouse state only while that stick's pointer
 * is null. The listeners just record what is held; moveVec changes only in processKey, which must
 * therefore run before getMoveVec is read for keys.
 */
#include "battle/control/PCController.h"

#include "battle/control/VmJoystick.h"
#include "engine/scene/FrameDriver.h"

namespace vq {

using namespace engine;

namespace {

constexpr float AIM_STICK_RADIUS = 96;
/// A shorter touch of the aim stick is a tap, and fires nothing.
constexpr float FIRE_HOLD_SECONDS = 0.05f;
/// A held key reaches full speed in a fifth of a second.
constexpr float RAMP_RATE = 5;

} // namespace

bool PCController::init() {
    mousePos = visibleSize().center();
    listenToKeysAndMouse();

    const Size half{visibleSize().width / 2, visibleSize().height};
    moveStick = VmJoystick::create();
    moveStick->setActiveRect({{0, 0}, half});
    addChild(moveStick);

    aimStick = VmJoystick::create();
    aimStick->setActiveRect({{half.width, 0}, half});
    aimStick->radius = AIM_STICK_RADIUS;
    addChild(aimStick);
    return true;
}

void PCController::listenToKeysAndMouse() {
    Listeners& input = listeners();
    input.keys.pressed = [this](Key key) { setKey(key, true); };
    input.keys.released = [this](Key key) { setKey(key, false); };
    input.mouse.moved = [this](Vec2 position) { mousePos = position; };
    input.mouse.pressed = [this](Vec2, MouseButton button) { mouseHeld = mouseHeld || button == MouseButton::LEFT; };
    input.mouse.released = [this](Vec2, MouseButton button) { mouseHeld = mouseHeld && button != MouseButton::LEFT; };
}

void PCController::setKey(Key key, bool held) {
    // A code beyond the bitset's size is dropped, since indexing with it would be undefined.
    if (const auto code = static_cast<std::size_t>(key); code < heldKeys_.size())
        heldKeys_[code] = held;
}

void PCController::processKey(float dt) {
    moveVec = Vec2{-rampAxis(keyRamp_.x, Key::A, Key::D, dt), rampAxis(keyRamp_.y, Key::W, Key::S, dt)} * moveSpeed;
    // Two full axes make a length of 1.41, so at speed 1 a diagonal is cut to about 0.71 per axis.
    if (moveVec.length() > moveSpeed)
        moveVec = moveVec.normalized() * moveSpeed;
}

// Both keys share one ramp, which resets only when neither is held, so swapping keys without a gap
// turns at the speed already reached. With both held, `first` wins. A dt of 0.02 adds 0.1.
float PCController::rampAxis(float& ramp, Key first, Key opposite, float dt) const {
    const auto isHeld = [this](Key key) { return heldKeys_[static_cast<std::size_t>(key)]; };
    if (!isHeld(first) && !isHeld(opposite))
        ramp = 0;
    else
        ramp = ramp >= 1 ? 1 : ramp + RAMP_RATE * dt;
    return isHeld(first) ? ramp : -ramp;
}

Vec2 PCController::getMoveVec() const {
    return moveStick ? moveStick->getDirectionVec() : moveVec;
}

Vec2 PCController::getShotVec(const Node* shooter) const {
    if (aimStick)
        return aimStick->getDirectionVec();
    // The shooter's position is relative to its parent, which must exist, while the mouse is in
    // screen points.
    return (mousePos - shooter->parent()->toWorld(shooter->position())).normalized();
}

bool PCController::isFireRequested() const {
    return aimStick ? aimStick->touching && aimStick->heldTime > FIRE_HOLD_SECONDS : mouseHeld;
}

void PCController::showUI(bool show) {
    for (VmJoystick* stick : {moveStick, aimStick})
        if (stick)
            stick->showUI(show);
}

} // namespace vq
