/*
 * Connects a popup layout to ValueSlider, passing ranges and values on in tenths: a range of 0.5
 * to 2 becomes 5 to 20, which is 15 slider steps.
 */
#include "ui/dialogs/DialogSetValue.h"

#include "core/scene/NodeLookup.h"
#include "engine/base/Strings.h"
#include "engine/widget/Text.h"

using namespace engine;

namespace vq {
namespace {

int tenthsOf(float number) {
    // Rounds because 0.7f * 10.0 falls just below 7 and would be cut to 6.
    return saturateToInt(std::round(number * 10.0));
}

} // namespace

bool DialogSetValue::init(const void* context, SliderValueMode valueMode) {
    valueMode_ = valueMode;
    loadFrame("common/SceneSetValue.csb", context);
    bind(requireNode<Slider>(container(), "Slider"), requireNode<Widget>(container(), "Button_Decrease"),
         requireNode<Widget>(container(), "Button_Increase"), requireNode<Text>(container(), "Text_Label"));
    bubble_ = requireNode(container(), "Panel_Label");
    return true;
}

void DialogSetValue::setRange(float min, float max) {
    setStepRange(tenthsOf(min), tenthsOf(max));
}

void DialogSetValue::setValue(float number) {
    setValue(tenthsOf(number));
}

void DialogSetValue::onValueShown() {
    // The slider's width counts as its upright length: at y 200, with width 300 and the ball at
    // 120, the bubble goes to 200 - 150 + 120 = 170.
    bubble_->setPositionY(slider_->position().y - slider_->contentSize().width / 2 + ballDistance());
}

} // namespace vq
