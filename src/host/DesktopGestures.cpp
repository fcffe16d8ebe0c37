/*
 * Turns the mouse wheel into an eased zoom of the battle camera, and held keys into a simulated
 * finger on the move stick. Wheel turns pile up in `pendingNotches_`, which `update()` works off
 * frame by frame, while `setKey()` replays the finger from the start at each key event.
 */
#include "host/DesktopGestures.h"

#include "battle/BattleLayer.h"
#include "battle/control/BattleCamera.h"
#include "battle/control/PCController.h"
#include "battle/control/VmJoystick.h"
#include "engine/input/EventPump.h"

using namespace engine;

namespace vq {
namespace {

constexpr float ZOOM_PER_NOTCH = 1.15f;
/// The share of the pending turn that one update applies, until only `LAST_NOTCHES` are left.
constexpr float ZOOM_EASING = 0.3f;
constexpr float LAST_NOTCHES = 0.02f;

// One past the last real finger, so it cannot be mistaken for a touch.
constexpr int KEY_FINGER = EventPump::LAST_REAL_FINGER + 1;
constexpr Vec2 STICK_HOME{190, 170};

} // namespace

bool DesktopGestures::init() {
    listeners().mouse.wheel = [this](Vec2, float notches) {
        if (BattleLayer::_instance->state == BATTLE_BRIEF)
            return false;
        pendingNotches_ += notches;
        return true;
    };
    listeners().keys.pressed = [this](Key key) { setKey(key, true); };
    listeners().keys.released = [this](Key key) { setKey(key, false); };
    scheduleUpdate();
    return true;
}

void DesktopGestures::update(float /*dt*/) {
    if (pendingNotches_ == 0)
        return;
    // One notch gives 0.3, then 0.21 of the remaining 0.7, and so on. A remainder under 0.02 is
    // applied whole, which brings the pending turn to exactly 0 and lets `update()` rest.
    const float notches = std::abs(pendingNotches_) < LAST_NOTCHES ? pendingNotches_ : pendingNotches_ * ZOOM_EASING;
    pendingNotches_ -= notches;
    BattleCamera& camera = BattleLayer::_instance->camera();
    // `zoomView()` gets the change in scale, not the new scale. The steps' factors multiply, so a
    // whole notch still comes to 1.15.
    camera.zoomView(camera.viewScale() * (std::pow(ZOOM_PER_NOTCH, notches) - 1));
}

Vec2 DesktopGestures::heldDirection() const {
    const auto held = [this](Key key) { return heldKeys_.contains(key) ? 1.0f : 0.0f; };
    // Opposite keys cancel out, and W with D gives about (0.71, 0.71), so a diagonal is no
    // stronger than a straight push.
    return Vec2{held(Key::D) - held(Key::A), held(Key::W) - held(Key::S)}.normalized();
}

void DesktopGestures::setKey(Key key, bool held) {
    if (held)
        heldKeys_.insert(key);
    else
        heldKeys_.erase(key);
    VmJoystick* stick = PCController::_instance ? PCController::_instance->moveStick : nullptr;
    if (!stick)
        return;

    // The finger goes to the stick alone: on the screen it would also drag the map, or land on the editor.
    const MultiTouchListener& onStick = stick->listeners().touches;
    Touch finger[] = {{.id = KEY_FINGER, .position = STICK_HOME}};
    // The old touch is lifted first, so each new direction starts from the stick's home; with no
    // direction left, the finger stays up.
    onStick.ended(finger);
    if (const Vec2 direction = heldDirection(); direction != Vec2{}) {
        onStick.began(finger);
        finger[0].position += direction * stick->radius;
        onStick.moved(finger);
    }
}

} // namespace vq
