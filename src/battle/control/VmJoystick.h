#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Scene.h"

namespace vq {

/// A floating on-screen stick: it appears where a finger comes down and creeps after one that pulls beyond its rim.
/// Positions are in screen points.
class VmJoystick : public engine::Layer {
public:
    static VmJoystick* create() { return engine::make<VmJoystick>(); }
    bool init();

    void update(float dt) override;

    /// Where a touch may start the stick; an empty rectangle means anywhere.
    void setActiveRect(const engine::Rect& rect) { activeRect_ = rect; }
    /// Of length 1 at most; (0, 0) without a touch.
    [[nodiscard]] engine::Vec2 getDirectionVec() const;
    /// The stick works whether or not it is drawn.
    void showUI(bool show);

    float radius = 64;
    bool touching = false;
    /// Seconds that the current touch has lasted.
    float heldTime = 0;
    engine::Vec2 stickCentre;
    /// From the centre to the finger.
    engine::Vec2 stickOffset;

private:
    void onTouchesBegan(std::span<const engine::Touch> touches);
    [[nodiscard]] const engine::Touch* findOwn(std::span<const engine::Touch> touches) const;
    [[nodiscard]] engine::Vec2 offsetWithinRim() const;
    engine::Node* addSprite(std::string_view file);
    void placeSprites();

    engine::Rect activeRect_;
    int touchId_ = -1;
    engine::Node* areaSprite_ = nullptr;
    engine::Node* stickSprite_ = nullptr;
};

} // namespace vq
