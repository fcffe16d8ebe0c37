/*
 * Edits a row of quads in place, keeping their order, and passes the whole row to the renderer at
 * once.
 */
#include "engine/render/QuadAtlas.h"

#include <algorithm>
#include <cassert>

namespace engine {

QuadAtlas::QuadAtlas(Texture* texture, std::size_t capacity) : texture_(texture) {
    reserve(capacity);
}

void QuadAtlas::insert(std::size_t index, std::size_t count) {
    assert(index <= size());
    // Reserving first avoids the spare room that a growing vector may add.
    reserve(size() + count);
    quads_.insert(quads_.begin() + index, count, Quad{});
}

void QuadAtlas::remove(std::size_t index, std::size_t count) {
    assert(index + count <= size());
    quads_.erase(quads_.begin() + index, quads_.begin() + index + count);
}

void QuadAtlas::move(std::size_t from, std::size_t count, std::size_t to) {
    assert(std::max(from, to) + count <= size());
    Quad* first = quads_.data();
    // Swaps the run with the quads it passes. Moving two quads from 1 to 2 turns a b c d e into a
    // d b c e.
    if (to < from)
        std::rotate(first + to, first + from, first + from + count);
    else
        std::rotate(first + from, first + from + count, first + to + count);
}

void QuadAtlas::draw(Renderer& renderer, const Transform& toWorld, BlendMode blend) const {
    if (texture_)
        renderer.drawQuads(quads_, {texture_, blend}, toWorld);
}

} // namespace engine
