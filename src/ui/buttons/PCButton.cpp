/*
 * Adds effects to a plain button by way of its changes of look: the pressed look sends out a pulse
 * and opens the tooltip, and every other look lets the tooltip fade away.
 */
#include "ui/buttons/PCButton.h"

#include "engine/render/NineSliceSprite.h"
#include "ui/buttons/PressPulse.h"
#include "ui/buttons/Tooltip.h"

using namespace engine;

namespace vq {
namespace {

constexpr Color3 PRESSED_TITLE{63, 90, 150};
constexpr float PULSE_SCALE = 2;
constexpr float PULSE_SECONDS = 0.2f;
constexpr float TOOLTIP_FADE_SECONDS = 0.2f;

} // namespace

PCButton::PCButton() {
    titleColorNormal = colors::WHITE;
    titleColorPressed = PRESSED_TITLE;
    titleColorDisabled = colors::GRAY;
}

bool PCButton::init(std::string_view normal, std::string_view hover, std::string_view pressed,
                    std::string_view disabled, std::string_view pulse, ImageSource source) {
    loadTextures(normal, hover, pressed, disabled, source);
    pulseImage_ = pulse;
    trackPointer();
    return true;
}

void PCButton::showLook(ButtonVisualState look) {
    Button::showLook(look);
    if (look == BUTTON_PRESSED) {
        emitPulse();
        showTooltip();
    } else {
        dismissTooltip();
    }
}

void PCButton::emitPulse() {
    if (pulseImage_.empty())
        return;
    NineSliceSprite* pulse = NineSliceSprite::create(pulseImage_);
    // Takes the button's present size, so the pulse also fits a stretched button.
    pulse->setContentSize(contentSize());
    pulse->setPosition(contentSize().center());
    addChild(pulse);
    runPressPulse(pulse, PULSE_SCALE, PULSE_SECONDS);
}

void PCButton::showTooltip() {
    // A tooltip that is already open stays, and a repeated pressed look does not stack a second
    // one on it.
    if (tooltipText.empty() || tooltipBox_)
        return;
    tooltipBox_ = make<Tooltip>(tooltipText, tooltipOffset);
    tooltipBox_->setPosition(contentSize().center() + tooltipOffset);
    addChild(tooltipBox_);
}

void PCButton::dismissTooltip() {
    // Moving the pointer out empties the member at once, so a press during the 0.2 second fade can
    // open a new tooltip while the old one removes itself.
    if (const RefPtr<Node> box = std::move(tooltipBox_))
        box->runAction(act::sequence({act::fadeOut(TOOLTIP_FADE_SECONDS), act::removeSelf()}));
}

} // namespace vq
