/*
 * Builds one quad from the current angle, length and width at each draw, so these may change at
 * any time without a rebuild. Updates move only the texture offset.
 */
#include "effects/strips/TexturedStrip.h"

#include "engine/render/Renderer.h"

namespace vq {

using namespace engine;

void TexturedStrip::initStrip(float radians, float points, Texture* texture, Flow flow) {
    angle = radians;
    length = points;
    texture_ = texture;
    flow_ = flow;
    scheduleUpdate();
}

Texture* TexturedStrip::loadRepeating(std::string_view file) {
    Texture* texture = Texture::load(file);
    if (texture)
        texture->setWrap(Texture::Wrap::REPEAT);
    return texture;
}

void TexturedStrip::setPosition(Vec2 start) {
    Node::setPosition(start);
    placed_ = true;
}

void TexturedStrip::update(float dt) {
    if (!placed_)
        return;
    scroll += flow_.rate * dt;
    // Wraps into 0 to 1 for either direction of flow: -0.1 becomes 0.9. Whole periods make no
    // difference to a repeating texture.
    scroll -= std::floor(scroll);
}

Vec2 TexturedStrip::uvAt(float along, float across) const {
    // A length of 80 with a period of 32 spans 2.5 repeats, so the texture has to wrap.
    // Subtracting the scroll carries the pattern towards the end.
    return {along * length / flow_.period - scroll, across};
}

Quad TexturedStrip::quad() const {
    const Vec2 direction = Vec2::fromAngle(angle);
    const Vec2 right = Vec2{direction.y, -direction.x} * (width / 2);
    const Vec2 end = direction * length;
    const Color4 color = premultiplied(colors::WHITE, opacity());
    return {{right, uvAt(0, 0), color},
            {-right, uvAt(0, 1), color},
            {end + right, uvAt(1, 0), color},
            {end - right, uvAt(1, 1), color}};
}

void TexturedStrip::draw(Renderer& renderer, const Transform& toWorld) {
    if (placed_ && texture_)
        renderer.drawQuad(quad(), {texture_, blend_}, toWorld);
}

} // namespace vq
