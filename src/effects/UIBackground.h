#pragma once

#include "engine/scene/Node.h"

#include <span>

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace vq {

/// A point of light that runs along a path at a steady speed, and starts over at its end.
struct RunningLight {
    /// Points a second.
    static constexpr float SPEED = 300;

    /// `path` has at least two points and outlives the light.
    explicit RunningLight(std::span<const engine::Vec2> path) : path(path), position(path.front()) {}

    /// Rests for the frame in which it reaches a corner.
    void advance(float dt);

    std::span<const engine::Vec2> path;
    engine::Vec2 position;
    std::size_t target = 1;
};

/// The backdrop of the menus: a circuit board with running lights and flickering binary digits. It runs by itself
/// while it is in the scene, and has the size of its pictures.
class UIBackground : public engine::Node {
public:
    static UIBackground* create() { return engine::make<UIBackground>(); }
    bool init();

    [[nodiscard]] std::span<const RunningLight> lights() const { return lights_; }
    void update(float dt) override;

private:
    struct Digits {
        engine::Label* label = nullptr;
        float timer = 0; ///< Seconds until one of them flips.
    };

    engine::Sprite* addPicture(engine::Sprite* picture);
    void addDigits();
    void placeLights();
    static void flipDigit(Digits& digits);

    engine::Sprite* lineSprite_ = nullptr;
    std::vector<RunningLight> lights_;
    std::vector<Digits> digits_;
};

} // namespace vq
