#include "engine/render/QuadAtlas.h"

#include <algorithm>
#include <cassert>

namespace engine {

QuadAtlas::QuadAtlas(Texture* texture, std::size_t capacity) : texture_(texture) {
    reserve(capacity);
}

void QuadAtlas::reserve(std::size_t capacity) {
    if (capacity <= this->capacity())
        return;
    closeUp();
    quads_.reserve(capacity);
}

void QuadAtlas::insert(std::size_t index, std::size_t count) {
    assert(index <= size());
    reserve(size() + count);
    quads_.insert(quads_.begin() + static_cast<std::ptrdiff_t>(first_ + index), count, Quad{});
}

void QuadAtlas::remove(std::size_t index, std::size_t count) {
    assert(index + count <= size());
    if (index > 0) {
        const auto begin = quads_.begin() + static_cast<std::ptrdiff_t>(first_ + index);
        quads_.erase(begin, begin + static_cast<std::ptrdiff_t>(count));
        return;
    }
    first_ += count;
    if (first_ >= size())
        closeUp();
}

void QuadAtlas::closeUp() {
    quads_.erase(quads_.begin(), quads_.begin() + static_cast<std::ptrdiff_t>(first_));
    first_ = 0;
}

void QuadAtlas::move(std::size_t from, std::size_t count, std::size_t to) {
    assert(std::max(from, to) + count <= size());
    Quad* first = quads_.data() + first_;
    if (to < from)
        std::rotate(first + to, first + from, first + from + count);
    else
        std::rotate(first + from, first + from + count, first + to + count);
}

void QuadAtlas::draw(Renderer& renderer, const Transform& toWorld, BlendMode blend) const {
    if (texture_)
        renderer.drawQuads(quads(), {texture_, blend}, toWorld);
}

} // namespace engine
