#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// A parent for sprites of one texture, which are drawn in one call. A missing picture is reported and leaves the
/// batch without a texture.
class SpriteBatch : public Node {
public:
    static SpriteBatch* create(std::string_view file) { return create(Texture::load(file)); }
    static SpriteBatch* create(Texture* texture) { return make<SpriteBatch>(texture); }
    bool init(Texture* texture);

    [[nodiscard]] Texture* texture() const { return texture_; }

    /// Gives all its sprites, and those added later, one blend mode.
    void setBlendMode(BlendMode blend);

    using Node::addChild;
    void addChild(Node* child, int z) override;

private:
    void passBlendModeTo(Node* child) const;

    RefPtr<Texture> texture_;
    std::optional<BlendMode> blend_;
};

} // namespace engine
