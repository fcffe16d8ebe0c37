#pragma once

#include "engine/render/BlendMode.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

/// A node that shows a rectangle of a texture, stretched over its content size, tinted by its colour and anchored at
/// its centre. A missing picture or frame is reported and gives an empty sprite, never null.
class Sprite : public Node {
public:
    static Sprite* create() { return make<Sprite>(); }
    static Sprite* create(std::string_view file) { return make<Sprite>(file); }
    static Sprite* create(Texture* texture) { return make<Sprite>(texture); }
    static Sprite* create(Texture* texture, const Rect& rect) { return make<Sprite>(texture, rect); }
    static Sprite* create(SpriteFrame* frame) { return make<Sprite>(frame); }
    /// From a frame of a sheet in the frame cache.
    static Sprite* fromFrame(std::string_view name) { return create(SpriteFrame::named(name)); }

    Sprite();
    bool init() { return true; }
    bool init(std::string_view file) { return init(Texture::load(file)); }
    bool init(Texture* texture);
    bool init(Texture* texture, const Rect& rect);
    bool init(SpriteFrame* frame);

    // Each of these setters also makes the content size that of the new picture. Null empties the sprite.

    void setImage(std::string_view file) { setTexture(Texture::load(file)); }
    void setTexture(Texture* texture);
    void setFrame(SpriteFrame* frame);
    void setFrame(std::string_view name) { setFrame(SpriteFrame::named(name)); }
    /// In points from the texture's top left. With a repeating texture it may reach beyond the edges.
    void setTextureRect(const Rect& rect);

    [[nodiscard]] Texture* texture() const { return texture_; }
    [[nodiscard]] const Rect& textureRect() const { return rect_; }

    /// Mirrors the picture, and not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    [[nodiscard]] bool isFlippedX() const { return flippedX_; }
    [[nodiscard]] bool isFlippedY() const { return flippedY_; }

    void setBlendMode(BlendMode blend) { blend_ = blend; }
    [[nodiscard]] BlendMode blendMode() const { return blend_; }
    /// Null for the usual look.
    void setShader(Shader* shader) { shader_ = shader; }
    [[nodiscard]] Shader* shader() const { return shader_; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

    /// The texture coordinates of the picture, mirrored as asked. Needs a texture.
    [[nodiscard]] Rect uv() const;
    /// The displayed colour and opacity, premultiplied.
    [[nodiscard]] Color4 vertexColor() const;

private:
    [[nodiscard]] bool canSkipEmptyParts(const Transform& toWorld) const;

    RefPtr<Texture> texture_;
    RefPtr<Shader> shader_;
    Rect rect_;
    BlendMode blend_ = BlendMode::NORMAL;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

/// An action for a sprite: shows each frame in turn for `secondsPerFrame`, and leaves the last on show.
Action* animateFrames(std::vector<RefPtr<SpriteFrame>> frames, float secondsPerFrame);

} // namespace engine
