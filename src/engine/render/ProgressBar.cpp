#include "engine/render/ProgressBar.h"

#include "engine/render/Renderer.h"

namespace engine {

ProgressBar* ProgressBar::create(const Sprite* look) {
    if (!look)
        return make<ProgressBar>();
    auto* bar = make<ProgressBar>(look->texture(), look->textureRect());
    bar->setColor(look->color());
    bar->setOpacity(look->opacity());
    return bar;
}

void ProgressBar::setPercent(float percent) {
    percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void ProgressBar::draw(Renderer& renderer, const Transform& toWorld) {
    if (!texture())
        return;
    const Vec2 gone = changeRate_ * (1 - percent_ / 100);
    const Rect part{gone.x * midpoint_.x, gone.y * midpoint_.y, 1 - gone.x, 1 - gone.y};

    const Size size = contentSize();
    const Rect area{size.at(part.origin), {size.width * part.size.width, size.height * part.size.height}};
    const Rect whole = uv();
    const Rect picture{whole.origin + whole.size.at({part.minX(), 1 - part.maxY()}),
                       {whole.size.width * part.size.width, whole.size.height * part.size.height}};
    renderer.drawQuad(Quad::of(area, picture, vertexColor()), {texture(), blendMode(), shader()}, toWorld);
}

} // namespace engine
