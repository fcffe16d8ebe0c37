/*
 * Pairs a texture with a framebuffer so that nodes can be drawn into it, and shows it through an
 * inner sprite. `clear` and `capture` both go through `paint`, which redirects the renderer for
 * the length of one call and creates the framebuffer at the first.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

/// What every driver that can run the game allows.
constexpr float MAX_SIDE = 4096;

// Also gives 1 for a side that is zero, negative or not a number.
float wholeSide(float points) {
    return points > 1 ? std::floor(std::min(points, MAX_SIDE)) : 1;
}

} // namespace

bool RenderTexture::init(Size size) {
    size_ = {wholeSide(size.width), wholeSide(size.height)};
    const float windowScale = Window::current() ? Window::current()->pixelScale() : 1;
    // Sides are at most MAX_SIDE by now, so the upper bound is at least 1 as the clamp needs. At a
    // window scale of 2, a side of 3000 gets a density of about 1.37 to stay within 4096 pixels.
    const float density = std::clamp(windowScale, 1.0f, MAX_SIDE / std::max(size_.width, size_.height));
    const auto pixels = [density](float points) { return static_cast<int>(std::lround(points * density)); };
    texture_ = make<Texture>(pixels(size_.width), pixels(size_.height), size_);

    sprite_ = Sprite::create(texture_);
    sprite_->setFlippedY(true);
    addInnerChild(sprite_, 0);
    return true;
}

void RenderTexture::clear(Color4 color) {
    paint([color](Renderer& renderer) { renderer.clear(color); });
}

void RenderTexture::capture(Node& node, const Transform& placement) {
    paint([&](Renderer& renderer) { node.visit(renderer, placement); });
}

void RenderTexture::paint(const std::function<void(Renderer&)>& draw) {
    const bool isNew = !framebuffer_;
    if (isNew)
        framebuffer_ = GlObject(GlObject::Kind::FRAMEBUFFER);
    const Rect viewport{0, 0, float(texture_->pixelWidth()), float(texture_->pixelHeight())};
    renderer().drawInto({framebuffer_.id(), viewport, size_}, [&] {
        // GL attaches to the framebuffer that is bound, so this has to wait until `drawInto` has
        // bound the new one. It is done once, before anything is drawn.
        if (isNew)
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->bind(), 0);
        draw(renderer());
    });
}

} // namespace engine
