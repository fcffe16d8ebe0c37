/*
 * Plays a script one step at a time, driven from outside through `advance`: a call starts the
 * current step, lets it run on, or clears it away and moves to the next. A text step puts its
 * backdrop, text and tap indicator up as children, so removing all children ends it. `dismiss`
 * passes the wish to the current step, and the picture changes with a later `advance`.
 */
#include "frontend/movies/Subtitles.h"

#include "core/text/LangManager.h"
#include "engine/action/Actions.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/widget/Text.h"
#include "hud/brief/TapIndicator.h"
#include "ui/assistant/ALSSprite.h"

#include <algorithm>

using namespace engine;

namespace vq {
namespace {

constexpr int FONT_SIZE = 24;
constexpr Size PADDING{60, 40};
constexpr float FADE_IN_SECONDS = 0.2f;
/// Room kept between a subtitle and the edge of what is shown, for the tap indicator below it.
constexpr float EDGE_ROOM = 16;

/// Where a box of that size centred near `wanted` lies whole inside `area`, or as near as it can.
Vec2 placeInside(Vec2 wanted, Size box, const Rect& area) {
    // The low bound is applied last, so a box too big for the area keeps to its low side: between
    // 0 and 100, a half of 60 gives 60 for any value.
    const auto axis = [](float value, float half, float low, float high) {
        return std::max(low + half, std::min(high - half, value));
    };
    return {axis(wanted.x, box.width / 2 + EDGE_ROOM, area.minX(), area.maxX()),
            axis(wanted.y, box.height / 2 + EDGE_ROOM, area.minY(), area.maxY())};
}

} // namespace

bool Subtitles::init(std::vector<BriefNode> steps, Size picture) {
    steps_ = std::move(steps);
    setContentSize(picture);
    shownArea_ = {{}, picture};
    setCascadesOpacity(true);
    return true;
}

void Subtitles::advance(float dt) {
    if (isFinished())
        return;
    BriefNode& step = steps_[stepIndex_];
    if (!step.started) {
        step.started = true;
        if (step.type == BriefNode::Type::TEXT)
            show(step);
    } else if (step.advance(dt)) {
        removeAllChildren();
        // The next step must not inherit the fade of the last one.
        setOpacity(255);
        ++stepIndex_;
    } else if (const float left = step.duration - step.elapsed; left < 1) {
        // The last second fades out, children included: with 0.5 seconds left the opacity is 127.
        setOpacity(static_cast<std::uint8_t>(left * 255));
    }
}

void Subtitles::dismiss() {
    if (!isFinished())
        steps_[stepIndex_].dismiss();
}

void Subtitles::show(const BriefNode& step) {
    Text* text = Text::create(step.text, fontOf(), fontSizeOf(FONT_SIZE));
    text->setName("subtitle");
    text->setAlignment(TextAlign::CENTER);
    text->setOpacity(0);

    NineSliceSprite* backdrop = NineSliceSprite::create("ui/subtitle_background.png");
    backdrop->setContentSize(text->contentSize() + PADDING);
    const Vec2 center = placeInside(contentSize().at({step.x, step.y}), backdrop->contentSize(), shownArea_);
    text->setPosition(center);
    backdrop->setPosition(center);
    addChild(backdrop);

    Node* indicator = createTapIndicator(center - Vec2{0, backdrop->contentSize().height / 2});
    for (Node* part : std::initializer_list<Node*>{indicator, text}) {
        part->runAction(act::fadeIn(FADE_IN_SECONDS));
        addChild(part);
    }
    ALSSprite::playVoice();
}

} // namespace vq
