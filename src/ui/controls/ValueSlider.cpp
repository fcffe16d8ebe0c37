/*
 * Turns slider positions, which count from 0, into a value and a text, and reports them. Step
 * buttons, setValue and slider events all end in handleChange, which updates value and the label,
 * lets the derived class follow in onValueShown, and only then sends the event, so listeners find
 * everything up to date. bind must run before the rest, since the slider and label are null until
 * then.
 */
#include "ui/controls/ValueSlider.h"

#include "core/chips/ChipCatalogue.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Strings.h"
#include "engine/widget/Text.h"

#include <fmt/format.h>

using namespace engine;

namespace vq {

void ValueSlider::setValue(int number) {
    // Subtracts as double, because a large number less a negative minimum could overflow an int.
    moveTo(saturateToInt(static_cast<double>(number) - minValue_));
}

void ValueSlider::bind(Slider* slider, Widget* decrease, Widget* increase, Text* label) {
    slider_ = slider;
    label_ = label;
    slider->onEvent([this](SliderEvent event) { onSliderEvent(event); });
    decrease->onClick([this] { step(-1); });
    increase->onClick([this] { step(1); });
}

void ValueSlider::setStepRange(int first, int last) {
    minValue_ = first;
    slider_->setMaxPercent(last - first);
}

void ValueSlider::moveTo(int position) {
    slider_->setPercent(position);
    handleChange();
}

float ValueSlider::ballDistance() const {
    return slider_->ball()->position().x;
}

void ValueSlider::onSliderEvent(SliderEvent event) {
    if (event == SliderEvent::CHANGED) {
        handleChange();
    } else if (event == SliderEvent::BALL_PRESSED) {
        playSound(SOUND_BUTTON_1);
        onBallHeld(true);
    } else if (event == SliderEvent::BALL_RELEASED) {
        onBallHeld(false);
    }
}

void ValueSlider::step(int steps) {
    playSound(SOUND_UI_MESSAGE_4);
    moveTo(slider_->percent() + steps);
}

void ValueSlider::handleChange() {
    // Read before the label is rewritten, for the comparison at the end.
    const int shownBefore = leadingInt(label_->text());
    const int steps = slider_->percent() + minValue_;
    // With a minimum of 5 and the slider at 7, steps is 12: the value is 12, or 1.2 in tenths.
    value = static_cast<float>(steps) / (valueMode_ == SLIDER_TENTHS ? 10 : 1);

    if (valueMode_ == SLIDER_PERCENT)
        label_->setText(fmt::format("{}%{}", slider_->percent(), unitString_));
    else if (valueMode_ == SLIDER_INTEGER && showsHours_)
        label_->setText(fmt::format("{}{}", ChipCatalogue::clockHour(steps), unitString_));
    else if (valueMode_ == SLIDER_INTEGER || valueMode_ == SLIDER_TENTHS)
        label_->setText(fmt::format("{:g}{}", value, unitString_));
    onValueShown();

    EVENT_VALUE_CHANGED.send(*this);
    // Compares whole numbers only, so going from 1.2 to 1.3 is silent here and from 1.9 to 2 is
    // heard.
    if (leadingInt(label_->text()) != shownBefore)
        playSound(SOUND_UI_MESSAGE_4);
}

} // namespace vq
