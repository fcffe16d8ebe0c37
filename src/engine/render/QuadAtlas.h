#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <span>
#include <vector>

namespace engine {

/// A row of quads of one texture that their owner writes in place and draws in one call.
class QuadAtlas {
public:
    QuadAtlas() = default;
    QuadAtlas(Texture* texture, std::size_t capacity);

    [[nodiscard]] Texture* texture() const { return texture_; }
    void setTexture(Texture* texture) { texture_ = texture; }

    /// The quads in the row.
    [[nodiscard]] std::size_t size() const { return quads_.size(); }
    [[nodiscard]] std::size_t capacity() const { return quads_.capacity(); }
    void reserve(std::size_t capacity) { quads_.reserve(capacity); }

    /// Good until the next change of size or capacity.
    std::span<Quad> quads() { return quads_; }
    [[nodiscard]] std::span<const Quad> quads() const { return quads_; }

    /// Makes room for `count` empty quads at `index`, growing to exactly the size needed.
    void insert(std::size_t index, std::size_t count);
    void remove(std::size_t index, std::size_t count);
    /// Moves a run of quads so that it begins at `to`; the others close up around it.
    void move(std::size_t from, std::size_t count, std::size_t to);
    void clear() { quads_.clear(); }

    /// Draws nothing without a texture.
    void draw(Renderer& renderer, const Transform& toWorld, BlendMode blend = BlendMode::NORMAL) const;

private:
    RefPtr<Texture> texture_;
    std::vector<Quad> quads_;
};

} // namespace engine
