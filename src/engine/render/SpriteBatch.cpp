/*
 * Hands one blend mode to the direct children that are sprites, when the mode is set and when a
 * child is added.
 */
#include "engine/render/SpriteBatch.h"

namespace engine {

bool SpriteBatch::init(Texture* texture) {
    texture_ = texture;
    return true;
}

void SpriteBatch::setBlendMode(BlendMode blend) {
    blend_ = blend;
    for (Node* child : children())
        passBlendModeTo(child);
}

void SpriteBatch::addChild(Node* child, int z) {
    passBlendModeTo(child);
    Node::addChild(child, z);
}

void SpriteBatch::passBlendModeTo(Node* child) const {
    // Until a mode has been set, sprites keep their own.
    if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && blend_)
        sprite->setBlendMode(*blend_);
}

} // namespace engine
