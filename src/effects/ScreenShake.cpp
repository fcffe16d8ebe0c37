/*
 * Each update either picks a random point or moves the node towards the last one picked, until the
 * time runs out and the node is put back once. `start` overwrites strength and time, so a second
 * call replaces a running shake.
 */
#include "effects/ScreenShake.h"

#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace vq {

using namespace engine;

namespace {

/// Points per second for each point of amplitude.
constexpr float SPEED = 100;

/// `direction` while the target is still ahead, then 0.
float stillToGo(float direction, float position, float target) {
    return (target - position) * direction > 0 ? direction : 0;
}

} // namespace

void ScreenShake::start(float strength, float seconds) {
    strength_ = strength;
    timeLeft_ = seconds;
}

void ScreenShake::update(Node& node, float dt) {
    if (timeLeft_ <= 0)
        return;
    timeLeft_ -= dt;
    if (timeLeft_ <= 0) {
        node.setPosition({});
        return;
    }
    if (strength_ <= 0)
        return;

    const float amplitude = strength_ * std::min(timeLeft_, 1.0f);
    const Vec2 position = node.position();
    const Vec2 heading{stillToGo(direction_.x, position.x, target_.x), stillToGo(direction_.y, position.y, target_.y)};
    // Both axes have arrived, or no target was chosen yet and the direction is still 0.
    if (heading == Vec2{})
        chooseTarget(position, amplitude);
    else
        node.setPosition(position + heading * (dt * amplitude * SPEED));
}

void ScreenShake::chooseTarget(Vec2 position, float amplitude) {
    // With an amplitude of 4, the point lies within 2 on each axis and the target within 2 * 3 =
    // 6.
    const Vec2 point = Vec2{plainRandom().signedUnit(), plainRandom().signedUnit()} * (amplitude / 2);
    direction_ = {point.x > position.x ? 1.0f : -1.0f, point.y > position.y ? 1.0f : -1.0f};
    target_ = point * (1 + amplitude / 2);
}

} // namespace vq
