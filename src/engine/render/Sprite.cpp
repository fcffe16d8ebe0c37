/*
 * Shows a rectangle of a texture as one quad, or as several smaller ones that leave out the empty
 * parts of the picture. Changes of picture end in `setTextureRect`, which keeps the rectangle and
 * the content size in step. Drawing stops early without a texture or at zero opacity. The action
 * at the top swaps a sprite's frame according to the time.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

class AnimateFrames : public Action {
public:
    AnimateFrames(std::vector<RefPtr<SpriteFrame>> frames, float secondsPerFrame)
        : Action(double(frames.size()) * secondsPerFrame), frames_(std::move(frames)) {}

    void seek(Node& node, double time) override {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || frames_.empty())
            return;
        const auto count = double(frames_.size());
        // Four frames of 0.5 seconds last 2 seconds: time 1.2 gives index 2.4 and so frame 2, and
        // time 2 gives 4, which is clamped to 3, the last. A duration of zero goes straight to the
        // last frame.
        const double index = duration() > 0 ? time / duration() * count : count;
        sprite->setFrame(frames_[static_cast<std::size_t>(std::clamp(index, 0.0, count - 1))]);
    }

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
};

} // namespace

Sprite::Sprite() {
    setAnchor(ANCHOR_CENTER);
}

bool Sprite::init(Texture* texture) {
    setTexture(texture);
    return true;
}

bool Sprite::init(Texture* texture, const Rect& rect) {
    texture_ = texture;
    setTextureRect(rect);
    return true;
}

bool Sprite::init(SpriteFrame* frame) {
    setFrame(frame);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    setTextureRect({{}, texture ? texture->size() : Size{}});
}

void Sprite::setFrame(SpriteFrame* frame) {
    // A null frame clears the texture as well as the rectangle, and `draw` then returns at once.
    texture_ = frame ? frame->texture() : nullptr;
    setTextureRect(frame ? frame->rect() : Rect{});
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

Rect Sprite::uv() const {
    const Rect plain = texture_->uvOf(rect_);
    // A mirrored axis starts at the far edge and runs backwards: a start of 0.25 and width of 0.5
    // become 0.75 and -0.5.
    return {flippedX_ ? plain.maxX() : plain.minX(), flippedY_ ? plain.maxY() : plain.minY(),
            flippedX_ ? -plain.size.width : plain.size.width, flippedY_ ? -plain.size.height : plain.size.height};
}

Color4 Sprite::vertexColor() const {
    return premultiplied(displayedColor(), displayedOpacity());
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (!texture_)
        return;
    const Color4 color = vertexColor();
    if (color.a == 0)
        return;
    const Material material{texture_, blend_, shader_};
    const Size size = contentSize();
    if (!canSkipEmptyParts(toWorld)) {
        renderer.drawQuad(Quad::of({{}, size}, uv(), color), material, toWorld);
        return;
    }
    // `v` runs down from the top of the picture while the node's y runs up, hence `1 - v` when not
    // flipped. Mirroring moves the corner here and leaves its texture coordinates alone. These are
    // fractions of the whole texture, which fits because `canSkipEmptyParts` insists on a
    // rectangle that covers all of it.
    const auto vertex = [&](float u, float v) {
        return Vertex{size.at({flippedX_ ? 1 - u : u, flippedY_ ? v : 1 - v}), {u, v}, color};
    };
    for (const Rect& part : texture_->coveredParts())
        renderer.drawQuad({vertex(part.minX(), part.minY()), vertex(part.minX(), part.maxY()),
                           vertex(part.maxX(), part.minY()), vertex(part.maxX(), part.maxY())},
                          material, toWorld);
}

bool Sprite::canSkipEmptyParts(const Transform& toWorld) const {
    // Turned parts would not meet exactly, and a shader may paint where the picture is empty.
    return !texture_->coveredParts().empty() && toWorld.xAxis.y == 0 && !shader_ && ignoresTransparent(blend_) &&
           rect_ == Rect{{}, texture_->size()};
}

Action* animateFrames(std::vector<RefPtr<SpriteFrame>> frames, float secondsPerFrame) {
    // The local reference ends with this function, so the action is handed on before its raw
    // pointer is returned.
    const RefPtr<Action> action = new AnimateFrames(std::move(frames), secondsPerFrame);
    keepUntilFrameEnd(action);
    return action;
}

} // namespace engine
