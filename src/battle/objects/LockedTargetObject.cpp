/*
 * Shows a half-transparent sprite that turns at a steady rate.
 */
#include "battle/objects/LockedTargetObject.h"

#include "engine/render/Sprite.h"

namespace vq {

bool LockedTargetObject::init() {
    constexpr std::uint8_t OPACITY = 160;
    // With automatic depth on, the next `setPosition` would work out z from y again and lose the
    // `TOP_Z` set below.
    autoDepth = false;
    setZ(TOP_Z);
    mainNode = engine::Sprite::create("imgs/locked_target.png");
    mainNode->setOpacity(OPACITY);
    addChild(mainNode);
    return true;
}

void LockedTargetObject::update(float dt) {
    constexpr float DEGREES_PER_SECOND = 100;
    const float rotation = mainNode->rotation() + DEGREES_PER_SECOND * dt;
    mainNode->setRotation(rotation > 360 ? rotation - 360 : rotation);
}

} // namespace vq
