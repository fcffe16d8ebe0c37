/*
 * Follows one finger at a time and reports its pull from the stick's centre as a vector. A touch
 * that begins inside the active area claims the stick by its id, and later touch events count only
 * if they carry that id. Between events, update lets the centre creep after a finger beyond the
 * rim, adds up the hold time and moves the sprites.
 */
#include "battle/control/VmJoystick.h"

#include "engine/render/Sprite.h"

namespace vq {

using namespace engine;

namespace {

/// The share of the finger's lead beyond the rim that the centre makes up in a second.
constexpr float FOLLOW_RATE = 5;
constexpr std::uint8_t OPACITY = 128;

} // namespace

bool VmJoystick::init() {
    MultiTouchListener& listener = listeners().touches;
    listener.began = [this](std::span<const Touch> touches) { onTouchesBegan(touches); };
    listener.moved = [this](std::span<const Touch> touches) {
        if (const Touch* touch = findOwn(touches))
            stickOffset = touch->position - stickCentre;
    };
    listener.ended = listener.cancelled = [this](std::span<const Touch> touches) {
        if (findOwn(touches)) {
            touching = false;
            heldTime = 0;
        }
    };
    scheduleUpdate();
    return true;
}

void VmJoystick::onTouchesBegan(std::span<const Touch> touches) {
    const bool anywhere = activeRect_.size.width <= 0 || activeRect_.size.height <= 0;
    const auto touch = std::ranges::find_if(
        touches, [&](const Touch& candidate) { return anywhere || activeRect_.contains(candidate.position); });
    // A second finger cannot take over a stick in use; it is ignored until the first one lifts.
    if (touching || touch == touches.end())
        return;
    touching = true;
    touchId_ = touch->id;
    stickCentre = touch->position;
    stickOffset = {};
}

const Touch* VmJoystick::findOwn(std::span<const Touch> touches) const {
    const auto touch = std::ranges::find(touches, touchId_, &Touch::id);
    // The id outlives its touch, so `touching` has to be checked as well.
    return touching && touch != touches.end() ? &*touch : nullptr;
}

Vec2 VmJoystick::offsetWithinRim() const {
    return stickOffset.length() > radius ? stickOffset.normalized() * radius : stickOffset;
}

Vec2 VmJoystick::getDirectionVec() const {
    // Dividing by the radius makes the rim 1: a pull of 32 with radius 64 gives 0.5, and 100 gives
    // 1.
    return touching ? offsetWithinRim() / radius : Vec2{};
}

void VmJoystick::update(float dt) {
    // The centre gains exactly what the offset loses, so their sum stays at the finger. With
    // radius 64, a pull of 100 leads by 36; a dt of 0.02 creeps 3.6 and leaves 96.4.
    const Vec2 creep = (stickOffset - offsetWithinRim()) * (dt * FOLLOW_RATE);
    stickCentre += creep;
    stickOffset -= creep;
    placeSprites();
    if (touching)
        heldTime += dt;
}

void VmJoystick::showUI(bool show) {
    if (!show) {
        removeChild(std::exchange(areaSprite_, nullptr));
        removeChild(std::exchange(stickSprite_, nullptr));
    } else if (!areaSprite_) {
        areaSprite_ = addSprite("ui/VmJoystick_MoveArea.png");
        stickSprite_ = addSprite("ui/VmJoystick_Stick.png");
        placeSprites();
    }
}

Node* VmJoystick::addSprite(std::string_view file) {
    Sprite* sprite = Sprite::create(file);
    sprite->setOpacity(OPACITY);
    addChild(sprite);
    return sprite;
}

void VmJoystick::placeSprites() {
    if (!areaSprite_)
        return;
    areaSprite_->setVisible(touching);
    areaSprite_->setPosition(stickCentre);
    // Scaled in each step because the owner may set `radius` after creation.
    areaSprite_->scaleToWidth(2 * radius);
    stickSprite_->setVisible(touching);
    stickSprite_->setPosition(stickCentre + offsetWithinRim());
}

} // namespace vq
