/*
 * Turns a numbered series of picture files into an animation on a child sprite. The frames are
 * loaded afresh at each playEffect, and the loop count then decides whether the action repeats,
 * runs without end or finishes by removing the whole effect. Call init first, since both
 * playEffect and setOpacity use the sprite it makes.
 */
#include "effects/BaseEffect.h"

#include "engine/action/Actions.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

namespace vq {

using namespace engine;

namespace {

constexpr int MAX_FRAMES = 99;

std::vector<RefPtr<SpriteFrame>> loadFrames(std::string_view name) {
    std::vector<RefPtr<SpriteFrame>> frames;
    for (int number = 1; number <= MAX_FRAMES; ++number) {
        // The number is padded to two digits: "spark" and 3 give "effects/spark/spark_03.png".
        const std::string file = fmt::format("effects/{0}/{0}_{1:02}.png", name, number);
        SpriteFrame* frame = files::isFile(file) ? SpriteFrame::create(Texture::load(file)) : nullptr;
        if (!frame)
            break;
        frames.emplace_back(frame);
    }
    return frames;
}

} // namespace

bool BaseEffect::init() {
    frameSprite = Sprite::create();
    addChild(frameSprite);
    return true;
}

void BaseEffect::playEffect(std::string_view name, float secondsPerFrame, int loops) {
    auto frames = loadFrames(name);
    if (frames.empty())
        return;
    Action* play = animateFrames(std::move(frames), secondsPerFrame);
    // Zero is the case that removes the effect; below, FOR_EVER and other negative counts run
    // without end.
    if (loops == ONCE_AND_GO)
        frameSprite->runAction(act::sequence({play, act::call([this] { destroy(); })}));
    else
        frameSprite->runAction(loops > 0 ? act::repeat(play, loops) : act::forever(play));
}

void BaseEffect::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    frameSprite->setOpacity(opacity);
}

} // namespace vq
