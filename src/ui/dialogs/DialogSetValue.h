#pragma once

#include "ui/controls/ValueSlider.h"
#include "ui/dialogs/Popup.h"

namespace vq {

/// A popup for picking one number on an upright slider. It reports every change with `EVENT_VALUE_CHANGED`.
class DialogSetValue : public Popup, public ValueSlider {
public:
    static DialogSetValue* create(const void* userContext, SliderValueMode valueMode) {
        return engine::make<DialogSetValue>(userContext, valueMode);
    }
    bool init(const void* context, SliderValueMode valueMode);

    void setRange(int min, int max) { setStepRange(min, max); }
    using ValueSlider::setValue;

    // For `SLIDER_TENTHS`; each goes to the nearest tenth.
    void setRange(float min, float max);
    void setValue(float number);

private:
    void onValueShown() override;

    engine::Node* bubble_ = nullptr;
};

} // namespace vq
