#pragma once

#include "core/LiveInstance.h"
#include "engine/input/Listeners.h"
#include "engine/scene/Scene.h"

#include <bitset>

namespace vq {

class VmJoystick;

/// The player's hands on a robot under direct control: a stick in the left half of the screen steers, one in the
/// right half aims and fires. Keys and mouse stand in for a stick that is missing.
/// It exists only in a battle that hands a robot to the player.
class PCController : public engine::Layer, public LiveInstance<PCController> {
public:
    static PCController* create() { return engine::make<PCController>(); }
    PCController() : LiveInstance(this) {}
    bool init();

    /// Not scheduled: only a controller without a move stick needs its keys read.
    void update(float dt) override { processKey(dt); }
    void processKey(float dt);

    /// Of length 1 at most.
    [[nodiscard]] engine::Vec2 getMoveVec() const;
    [[nodiscard]] engine::Vec2 getShotVec(const engine::Node* shooter) const;
    [[nodiscard]] bool isFireRequested() const;
    void showUI(bool show);

    VmJoystick* moveStick = nullptr;
    VmJoystick* aimStick = nullptr;
    /// The length of a full move by keys.
    float moveSpeed = 1;
    engine::Vec2 moveVec;
    engine::Vec2 mousePos;
    bool mouseHeld = false;

private:
    void listenToKeysAndMouse();
    void setKey(engine::Key key, bool held);
    float rampAxis(float& ramp, engine::Key first, engine::Key opposite, float dt) const;

    std::bitset<256> heldKeys_;
    engine::Vec2 keyRamp_;
};

} // namespace vq
