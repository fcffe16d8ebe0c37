/*
 * Draws the left share of a picture by narrowing the quad and its texture rectangle alike, so the
 * picture is cropped and not squeezed.
 */
#include "engine/render/ProgressBar.h"

#include "engine/render/Renderer.h"

namespace engine {

void ProgressBar::setPercent(float percent) {
    // Written so that a value that is not a number gives 0.
    percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void ProgressBar::draw(Renderer& renderer, const Transform& toWorld) {
    if (!texture())
        return;
    Rect area{{}, contentSize()};
    Rect picture = uv();
    area.size.width *= percent_ / 100;
    picture.size.width *= percent_ / 100;
    renderer.drawQuad(Quad::of(area, picture, vertexColor()), {texture(), blendMode(), shader()}, toWorld);
}

} // namespace engine
