#pragma once

#include "engine/render/GlObject.h"
#include "engine/render/Sprite.h"

#include <functional>

namespace engine {

/// A texture that can be drawn into at any moment, as sharp as the window and transparent at first. Its rows run
/// bottom-up, so a texture rectangle counts from the bottom of the drawing; its sprite shows it upright, centred on
/// this node's origin. Needs a window.
class RenderTexture : public Node {
public:
    /// Each side is cut to whole points, and is at least one.
    static RenderTexture* create(Size size) { return make<RenderTexture>(size); }
    bool init(Size size);

    [[nodiscard]] Sprite* sprite() const { return sprite_; }
    [[nodiscard]] Texture* texture() const { return texture_; }

    void clear(Color4 color = {0, 0, 0, 0});
    /// Draws a node over what is there, with its own transform only, as if it had no parent. `placement` moves or
    /// scales the result.
    void capture(Node& node, const Transform& placement = {});
    /// Draws anything over what is there; (0, 0) is the lower left corner.
    void paint(const std::function<void(Renderer&)>& draw);

private:
    RefPtr<Texture> texture_;
    Sprite* sprite_ = nullptr;
    GlObject framebuffer_;
    Size size_;
};

} // namespace engine
