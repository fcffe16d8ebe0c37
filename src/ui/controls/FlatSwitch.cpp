/*
 * Shows an on/off state as a slider whose position cross-fades a green face and two captions.
 * While the ball is dragged, blendWithPosition ties the opacities directly to the position and
 * isOn stays as it was. A release or a click settles the state in setSwitch, which snaps the ball
 * to an end, fades the rest there and sends the event.
 */
#include "ui/controls/FlatSwitch.h"

#include "core/sound/SoundManager.h"
#include "engine/action/Actions.h"
#include "engine/render/NineSliceSprite.h"
#include "ui/Layouts.h"
#include "ui/buttons/FlatButton.h"

using namespace engine;

namespace vq {
namespace {

constexpr int POSITION_ON = 100;
constexpr float FONT_SIZE = 22;
constexpr float FADE_SECONDS = 0.1f;

void fade(Node* node, bool shown) {
    node->stopAllActions();
    // A node that blend has hidden must be visible again before it can fade in. One that is fading
    // out stays visible, or it would vanish at once.
    node->setVisible(node->isVisible() || shown);
    node->runAction(act::fadeTo(FADE_SECONDS, shown ? 255 : 0));
}

void blend(Node* node, int position) {
    // Position 50 gives 255 * 50 / 100 = 127, as the division drops the fraction.
    node->setOpacity(static_cast<std::uint8_t>(255 * position / POSITION_ON));
    node->setVisible(node->opacity() > 0);
}

} // namespace

bool FlatSwitch::init(bool on) {
    isOn = on;
    Panel* root = loadLocalizedLayout("controls/LayerFlatSwitch.csb");
    addChild(root, 1);
    slider_ = requireNode<Slider>(root, "slider");
    slider_->setBarTakesTouches(false);
    slider_->onEvent([this](SliderEvent event) { onSliderEvent(event); });

    setBackgroundImage("common/flat_switch_background.png");
    setContentSize(root->contentSize());
    onClick([this] { setSwitch(toLocal(touchEndPosition()).y >= contentSize().height / 2); });

    face_ = NineSliceSprite::create("common/flat_button_green_up.png");
    face_->setAnchor({});
    face_->setContentSize(contentSize());
    addChild(face_);
    // Each caption sits in the half that the ball leaves free: the ball is at the top for on, so
    // this one is in the lower half.
    onText_ = addText(textOf(TextId::ON), 0.25f);
    onText_->setColor(FlatButton::COLOR_LABEL);
    offText_ = addText(textOf(TextId::OFF), 0.75f);

    // Sets the starting state without setSwitch, so that creating a switch sends no event and runs
    // no fade.
    slider_->setPercent(on ? POSITION_ON : 0);
    blendWithPosition();
    return true;
}

void FlatSwitch::setSwitch(bool on) {
    isOn = on;
    slider_->setPercent(on ? POSITION_ON : 0);
    fade(face_, on);
    fade(onText_, on);
    fade(offText_, !on);
    EVENT_SWITCH_SELECTED.send(*this);
}

Node* FlatSwitch::addText(std::string_view text, float heightFraction) {
    Text* caption = Text::create(text, fontOf(), FONT_SIZE);
    caption->setPosition(contentSize().at({0.5f, heightFraction}));
    addChild(caption);
    return caption;
}

void FlatSwitch::onSliderEvent(SliderEvent event) {
    if (event == SliderEvent::CHANGED)
        blendWithPosition();
    else if (event != SliderEvent::CANCELLED)
        playSound(SOUND_BUTTON_1);
    // The middle counts as on: a release at 50 switches on, one at 49 switches off.
    if (event == SliderEvent::BALL_RELEASED)
        setSwitch(slider_->percent() >= POSITION_ON / 2);
}

void FlatSwitch::blendWithPosition() {
    blend(face_, slider_->percent());
    blend(onText_, slider_->percent());
    blend(offText_, POSITION_ON - slider_->percent());
}

} // namespace vq
