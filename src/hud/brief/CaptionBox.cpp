/*
 * Shows one caption at a time, with the assistant's face and voice, and fades between captions.
 * `caption_` is both the present caption and the sign that the box is shown: `say` sets it and
 * `hide` clears it. A dropped caption stays a child of the box until its own fade has ended.
 */
#include "hud/brief/CaptionBox.h"

#include "core/text/LangManager.h"
#include "engine/action/Actions.h"
#include "engine/widget/RichText.h"
#include "hud/brief/TapIndicator.h"
#include "ui/assistant/ALSSprite.h"

using namespace engine;

namespace vq {
namespace {

constexpr float FADE_SECONDS = 0.2f;
constexpr int FADE_TAG = 1;

constexpr Vec2 ASSISTANT_HOME{86, 91};
constexpr float ASSISTANT_SCALE = 0.8f;

constexpr Vec2 CAPTION_CENTER{382, 71};
constexpr int CAPTION_FONT_SIZE = 24;

constexpr Vec2 INDICATOR_PLACE{331, 7};

/// A step may be shorter than a fade, so the latest fade must win.
void fade(Node& node, Action* action) {
    // Stops only what runs under this tag; other actions of the node go on.
    node.stopActions(FADE_TAG);
    node.runAction(action, FADE_TAG);
}

} // namespace

bool CaptionBox::init() {
    setName("caption_box");
    setBackgroundImage("common/mission_brief_dialog_background.png");
    setContentSize({DIALOG_WIDTH, DIALOG_HEIGHT});
    setAnchor(ANCHOR_CENTER);
    // The first `say` fades the box in from here.
    setOpacity(0);
    indicator_ = createTapIndicator(INDICATOR_PLACE);
    addChild(indicator_);

    assistant_ = ALSSprite::create(ASSISTANT_HOME, ALS_FADE_OUT);
    assistant_->setScale(ASSISTANT_SCALE);
    assistant_->showBackground = false;
    addChild(assistant_);
    return true;
}

// While a caption is up the box is already showing, so only the caption changes.
void CaptionBox::say(std::string_view markup, int faceId) {
    if (caption_)
        dropCaption();
    else
        fade(*this, act::fadeIn(FADE_SECONDS));
    addCaption(markup);
    // Dips for 0.4 seconds in all, in step with the change of captions.
    fade(*indicator_, act::sequence({act::fadeOut(FADE_SECONDS), act::fadeIn(FADE_SECONDS)}));

    // Set ahead of the state that shows the face.
    assistant_->pendingFaceId = faceId;
    assistant_->setState(ALS_SHOW_FACE);
    ALSSprite::playVoice();
}

void CaptionBox::hide() {
    // A repeated call must not reach `dropCaption`, which needs a caption.
    if (!caption_)
        return;
    dropCaption();
    fade(*this, act::fadeOut(FADE_SECONDS));
    fade(*indicator_, act::fadeOut(FADE_SECONDS));
    assistant_->setState(ALS_FADE_OUT);
}

void CaptionBox::addCaption(std::string_view markup) {
    const float size = fontSizeOf(CAPTION_FONT_SIZE, FONT_CAPTION);
    caption_ = RichText::create(markup, {.font = levelTextFont(FONT_CAPTION), .size = size});
    caption_->setName("caption");
    caption_->setContentSize({TEXT_WIDTH, 0});
    caption_->setPosition(CAPTION_CENTER);
    caption_->setOpacity(0);
    fade(*caption_, act::fadeIn(FADE_SECONDS));
    addChild(caption_);
}

void CaptionBox::dropCaption() {
    // The pointer is cleared at once, so `isShown` is right and a new caption can fade in over the
    // old one, which removes itself after 0.2 seconds.
    fade(*std::exchange(caption_, nullptr), act::sequence({act::fadeOut(FADE_SECONDS), act::removeSelf()}));
}

} // namespace vq
