/*
 * Lays a repeating texture under a panel's content and sizes it from the panel.
 */
#include "ui/dialogs/DialogStripe.h"

using namespace engine;

namespace vq {

DialogStripe* DialogStripe::addTo(Node* panel, float margin) {
    // Whatever stood at z 0 moves to 1, which frees 0 for the stripe.
    for (Node* child : panel->children())
        child->setZ(child->z() + 1);
    DialogStripe* stripe = make<DialogStripe>(margin);
    panel->addChild(stripe, 0);
    stripe->fitPanel();
    return stripe;
}

bool DialogStripe::init(float margin) {
    setImage("common/dialog_texture.png");
    if (texture())
        texture()->setWrap(Texture::Wrap::REPEAT);
    setBlendMode(BlendMode::ADDITIVE);
    setAnchor({});
    setPosition({margin, margin});
    return true;
}

void DialogStripe::fitPanel() {
    const Size panel = parent()->contentSize();
    // init() set x to the margin, so a 200-wide panel with margin 10 gets a stripe 180 wide.
    const float margins = 2 * position().x;
    setTextureRect({0, 0, std::max(0.0f, panel.width - margins), std::max(0.0f, panel.height - margins)});
}

} // namespace vq
