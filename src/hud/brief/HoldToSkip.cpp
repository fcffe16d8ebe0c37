/*
 * Measures how long a finger stays down and blinks a hint about it. The touch listeners set the
 * count back and `advance` adds to it in each frame, so the scene must keep calling `advance`.
 */
#include "hud/brief/HoldToSkip.h"

#include "core/text/LangManager.h"
#include "engine/action/Actions.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/Listeners.h"
#include "engine/scene/FrameDriver.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

using namespace engine;

namespace vq {
namespace {

constexpr int HINT_FONT_SIZE = 26;
constexpr float HINT_DROP = 30;
// Shared by both sides, so the text has 10 around it.
constexpr Size HINT_PADDING{20, 20};
constexpr Color4 HINT_BACKDROP{0, 0, 0, 171};
// One blink takes 0.1 + 0.6 + 0.1 + 0.2 = 1 second, so the hint is gone after three.
constexpr int BLINK_COUNT = 3;
constexpr float BLINK_FADE_SECONDS = 0.1f;
constexpr float BLINK_ON_SECONDS = 0.6f;
constexpr float BLINK_OFF_SECONDS = 0.2f;

Node* createHint(TextId id) {
    Text* text = Text::create(textOf(id), fontOf(FONT_CAPTION), fontSizeOf(HINT_FONT_SIZE, FONT_CAPTION));
    text->setAlignment(TextAlign::CENTER);

    Panel* hint = Panel::create();
    hint->setName("skip_hint");
    hint->setBackgroundColor(HINT_BACKDROP);
    hint->setContentSize(text->contentSize() + HINT_PADDING);
    hint->setAnchor(ANCHOR_CENTER);
    hint->setPosition({visibleSize().width / 2, visibleSize().height - HINT_DROP});
    text->setPosition(hint->contentSize().center());
    hint->addChild(text);
    return hint;
}

} // namespace

// Lifting one finger restarts the count even if another stays down. A cancelled touch does too,
// but without calling `onRelease`.
bool HoldToSkip::init() {
    MultiTouchListener& touches = listeners().touches;
    touches.cancelled = [this](std::span<const Touch>) { holdTime_ = 0; };
    touches.ended = [this](std::span<const Touch>) {
        holdTime_ = 0;
        if (onRelease)
            onRelease();
    };
    return true;
}

bool HoldToSkip::advance(float dt) {
    // Any finger on the screen holds, also one that went down before this scene could hear of it.
    holdTime_ = input().isFingerDown() ? holdTime_ + dt : 0;
    // Exactly one second is not enough: with frames of 0.5 the third is the first to return true,
    // and it stays true while the finger is down.
    return holdTime_ > HOLD_SECONDS;
}

void HoldToSkip::showHint(TextId text) {
    if (!hint_) {
        hint_ = createHint(text);
        addChild(hint_);
    }
    // A call during a blink starts over from the hidden state, so two blinks never run together.
    hint_->setOpacity(0);
    hint_->stopAllActions();
    Action* blink = act::sequence({act::fadeIn(BLINK_FADE_SECONDS), act::delay(BLINK_ON_SECONDS),
                                   act::fadeOut(BLINK_FADE_SECONDS), act::delay(BLINK_OFF_SECONDS)});
    hint_->runAction(act::repeat(blink, BLINK_COUNT));
}

} // namespace vq
