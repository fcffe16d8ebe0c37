/*
 * Puts a slider from a layout file behind the shared value logic of ValueSlider and adds a number
 * on the ball and a bubble that fades in while the ball is held. Each change writes the label
 * first, and onValueShown then copies that text to the ball and moves the bubble along. A click on
 * the background goes through the same moveTo as the step buttons, so it is reported like them.
 */
#include "ui/controls/FlatSlider.h"

#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "ui/Layouts.h"

using namespace engine;

namespace vq {
namespace {

constexpr float BALL_FONT_SIZE = 24;
constexpr float BALL_TEXT_ROOM = 42;
constexpr Color3 BALL_TEXT_COLOR{35, 60, 115};
constexpr float BUBBLE_FADE_SECONDS = 0.1f;
constexpr float VERTICAL_BUBBLE_RISE = 65;

std::string_view layoutOf(FlatSliderStyle style) {
    switch (style) {
    case SLIDER_STYLE_GREEN: return "controls/LayerFlatSliderGreen.csb";
    case SLIDER_STYLE_VERTICAL: return "controls/LayerFlatSliderVertical.csb";
    default: return "controls/LayerFlatSlider.csb";
    }
}

} // namespace

bool FlatSlider::init(FlatSliderStyle style) {
    vertical_ = style == SLIDER_STYLE_VERTICAL;
    Panel* root = loadLocalizedLayout(layoutOf(style));
    addChild(root, 1);
    bind(requireNode<Slider>(root, "slider"), requireNode<Widget>(root, "button_decrease"),
         requireNode<Widget>(root, "button_increase"), requireNode<Text>(root, "text_label"));
    label_->setFont(fontOf());

    ballText_ = Label::create({}, fontOf(), BALL_FONT_SIZE);
    ballText_->setTextColor(BALL_TEXT_COLOR);
    ballText_->setRotation(vertical_ ? 90 : 0);
    slider_->ball()->addChild(ballText_);

    bubble_ = requireNode(root, "panel_label");
    bubble_->setOpacity(0);

    setContentSize(root->contentSize());
    onClick([this] { onBackgroundClick(); });
    return true;
}

bool FlatSlider::init(int minValue, int maxValue, FlatSliderStyle style) {
    // Has to come first: it binds slider_, which setStepRange writes to.
    init(style);
    valueMode_ = SLIDER_INTEGER;
    setStepRange(minValue, maxValue);
    return true;
}

void FlatSlider::setUnitString(std::string_view unit) {
    unitString_ = unit;
    // The ball gets the unit at once, while the label takes it from unitString_ at the next
    // change.
    setBallText(ballText_->text() + unitString_);
}

void FlatSlider::showAsHours() {
    showsHours_ = true;
}

void FlatSlider::onValueShown() {
    setBallText(label_->text());
    placeBubble();
}

void FlatSlider::onBallHeld(bool held) {
    // Drops a fade still running, so that a quick press and release do not leave two fades pulling
    // at the opacity.
    bubble_->stopAllActions();
    bubble_->runAction(act::fadeTo(BUBBLE_FADE_SECONDS, held ? 255 : 0));
    placeBubble();
}

void FlatSlider::onBackgroundClick() {
    const Vec2 fromCenter = toLocal(touchEndPosition()) - contentSize().center();
    moveTo((vertical_ ? fromCenter.y : fromCenter.x) < 0 ? 0 : slider_->maxPercent());
}

void FlatSlider::setBallText(std::string_view text) {
    ballText_->setText(text);
    // Shrinks long text and never enlarges short text: a width of 84 gives 42 / 84 = 0.5, and a
    // width of 30 gives 42 / 42 = 1.
    ballText_->setScale(BALL_TEXT_ROOM / std::max(BALL_TEXT_ROOM, ballText_->contentSize().width));
}

void FlatSlider::placeBubble() {
    if (vertical_)
        bubble_->setPositionY(slider_->position().y + ballDistance() + VERTICAL_BUBBLE_RISE);
    else
        bubble_->setPositionX(slider_->position().x + ballDistance());
}

} // namespace vq
