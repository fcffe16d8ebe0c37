/*
 * Splits the given colour into the node's colour and opacity, and at each draw joins the displayed
 * values again to fill the content rectangle.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

bool ColorLayer::init(Color4 color) {
    setColor(color.rgb());
    setOpacity(color.a);
    return true;
}

bool ColorLayer::init(Color4 color, Size size) {
    setContentSize(size);
    return init(color);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.fillRect({{}, contentSize()}, Color4::of(displayedColor(), displayedOpacity()), toWorld);
}

} // namespace engine
