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

    /// The quads in use.
    [[nodiscard]] std::size_t size() const { return quads_.size() - first_; }
    [[nodiscard]] std::size_t capacity() const { return quads_.capacity() - first_; }
    void reserve(std::size_t capacity);

    /// Good until the next change of size or capacity.
    std::span<Quad> quads() { return std::span(quads_).subspan(first_); }
    [[nodiscard]] std::span<const Quad> quads() const { return std::span(quads_).subspan(first_); }

    /// Makes room for `count` empty quads at `index`, growing to exactly the size needed.
    void insert(std::size_t index, std::size_t count);
    void remove(std::size_t index, std::size_t count);
    /// Moves a run of quads so that it begins at `to`; the others close up around it.
    void move(std::size_t from, std::size_t count, std::size_t to);
    void clear() {
        quads_.clear();
        first_ = 0;
    }

    /// Draws nothing without a texture.
    void draw(Renderer& renderer, const Transform& toWorld, BlendMode blend = BlendMode::NORMAL) const;

private:
    /// Drops the quads before `first_`.
    void closeUp();

    RefPtr<Texture> texture_;
    /// Quads leave mostly from the front, the oldest first, so those are only counted off, until they are as many as
    /// the quads in use: each quad is then moved about once for every quad that has left.
    std::vector<Quad> quads_;
    std::size_t first_ = 0;
};

} // namespace engine
