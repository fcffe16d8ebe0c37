#pragma once

#include "engine/widget/Button.h"
#include "frontend/map/Joints.h"

namespace engine {
class Sprite;
}

namespace vq {

/// One campaign level on the map: a hexagon with the level's number and icon, or a bare one while it is locked.
class LevelButton : public engine::Button {
public:
    /// For what is written on a pressed level's light face.
    static constexpr engine::Color3 PRESSED_INK{63, 90, 149};

    /// No pictures and no level: for layout files and clones.
    static LevelButton* create() { return engine::make<LevelButton>(); }
    static LevelButton* create(std::string_view levelKey, bool enabled, bool big) {
        return engine::make<LevelButton>(levelKey, enabled, big);
    }
    bool init() { return true; }
    bool init(std::string_view key, bool enabled, bool big);

    std::string levelKey;
    bool isBig = false;
    /// Whether it stands above the map's centre line.
    bool isAbove = false;
    /// The centre of the drift.
    engine::Vec2 homePosition;
    JointPair leftJoints;
    JointPair rightJoints;

    /// Picks the joints at random among the corners that face the neighbours; needs `isAbove`.
    void initJoints();
    /// Drifts about `homePosition` until `stopMove`.
    void startMove();
    /// How far from its home, along each axis, any part of the button may come while it drifts.
    [[nodiscard]] engine::Size reach() const;
    void stopMove();
    /// Darkens the button and sends out a ring, as its level starts.
    void turnBlack(float seconds);

protected:
    void showLook(engine::ButtonVisualState look) override;
    [[nodiscard]] engine::Button* createCloneInstance() const override { return create(); }

private:
    [[nodiscard]] std::string picture(std::string_view part) const;
    void showNumber(int number);
    void showIcon();
    void playPress();
    void playRelease();

    engine::Sprite* iconSprite_ = nullptr;
    std::string pressedGlowImage_;
};

} // namespace vq
