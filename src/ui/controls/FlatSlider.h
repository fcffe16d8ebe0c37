#pragma once

#include "engine/widget/Panel.h"
#include "ui/controls/ValueSlider.h"

namespace engine {
class Label;
}

namespace vq {

enum FlatSliderStyle : int { SLIDER_STYLE_DEFAULT, SLIDER_STYLE_GREEN, SLIDER_STYLE_VERTICAL };

/// The number control of the chip dialogs: a slider with its value on the ball, and in a bubble while the ball is
/// held. It has the size of its style's layout file and is anchored at its lower left corner.
class FlatSlider : public engine::Panel, public ValueSlider {
public:
    /// A percentage, from 0 to 100.
    static FlatSlider* create(FlatSliderStyle style) { return engine::make<FlatSlider>(style); }
    /// A whole number; `maxValue` must be the greater.
    static FlatSlider* create(int minValue, int maxValue, FlatSliderStyle style) {
        return engine::make<FlatSlider>(minValue, maxValue, style);
    }
    bool init(FlatSliderStyle style);
    bool init(int minValue, int maxValue, FlatSliderStyle style);

    /// Written after the number.
    void setUnitString(std::string_view unit);
    /// Shows the value as the hour of a clock face, 0 as 12, from the next change on; the value itself stays as it is.
    void showAsHours();

private:
    void onValueShown() override;
    void onBallHeld(bool held) override;
    void onBackgroundClick();
    void setBallText(std::string_view text);
    void placeBubble();

    engine::Label* ballText_ = nullptr;
    engine::Node* bubble_ = nullptr;
    bool vertical_ = false;
};

} // namespace vq
