#pragma once

#include "engine/base/Event.h"
#include "engine/widget/Slider.h"

#include <string>

namespace engine {
class Text;
}

namespace vq {

/// How a slider's position reads as a value.
enum SliderValueMode : int { SLIDER_PERCENT, SLIDER_INTEGER, SLIDER_TENTHS };

/// What the flat slider and the value popup share: a slider between two step buttons, whose position is written out as
/// a value and reported. The widgets belong to the layout of the class that derives from this one.
class ValueSlider {
public:
    float value = 0;

    /// A value outside the range ends at its nearer end. Reports the value like any other change.
    void setValue(int number);

protected:
    ~ValueSlider() = default;

    void bind(engine::Slider* slider, engine::Widget* decrease, engine::Widget* increase, engine::Text* label);
    /// In steps of the slider: whole numbers, or tenths.
    void setStepRange(int first, int last);
    /// Moves the slider `position` steps from its start, and reports the value.
    void moveTo(int position);
    /// Points from the slider's start to its ball.
    [[nodiscard]] float ballDistance() const;

    /// The label has its new text; the event follows.
    virtual void onValueShown() = 0;
    virtual void onBallHeld(bool /*held*/) {}

    engine::Slider* slider_ = nullptr;
    engine::Text* label_ = nullptr;
    SliderValueMode valueMode_ = SLIDER_PERCENT;
    /// Whole numbers shown as the hours of a clock, 0 as 12.
    bool showsHours_ = false;
    int minValue_ = 0;
    std::string unitString_;

private:
    void onSliderEvent(engine::SliderEvent event);
    void step(int steps);
    void handleChange();
};

/// Sent after every move of the slider, press of a step button and `setValue`, also when the value stayed the same.
inline engine::Event<const ValueSlider&> EVENT_VALUE_CHANGED{"EVENT_VALUE_CHANGED"};

} // namespace vq
