/*
 * Keeps the two caps fitted to the beam by rescaling them from its current width and moving the
 * end cap on each update. Until the strip is placed, updates do nothing and the caps stay at the
 * zero scale they are created with.
 */
#include "effects/strips/Laser.h"

#include "engine/render/Sprite.h"

namespace vq {

using namespace engine;

namespace {

/// The beam widths at which the caps have their own size.
constexpr float START_CAP_WIDTH = 120;
constexpr float END_CAP_WIDTH = 170;

} // namespace

bool Laser::init(float radians, float points, float thickness, Texture* texture, Color3 capColor) {
    // The period is left at its default because this class's `uvAt` does not use it.
    initStrip(radians, points, texture, {.rate = -2});
    width = thickness;
    scroll = 1;
    startCap_ = addCap(capColor);
    endCap_ = addCap(capColor);
    return true;
}

Laser::Cap Laser::addCap(Color3 color) {
    Sprite* core = Sprite::create("effects/laser_vertex_up.png");
    Sprite* glow = Sprite::create("effects/laser_vertex_down.png");
    glow->setColor(color);
    core->setScale(0);
    glow->setScale(0);
    addChild(core, 1);
    addChild(glow, -1);
    return {core, glow};
}

void Laser::update(float dt) {
    if (!isPlaced())
        return;
    TexturedStrip::update(dt);
    for (Node* part : {startCap_.up, startCap_.down})
        part->setScale(width / START_CAP_WIDTH);
    for (Node* part : {endCap_.up, endCap_.down}) {
        part->setScale(width / END_CAP_WIDTH);
        part->setPosition(Vec2::fromAngle(angle) * length);
    }
}

} // namespace vq
