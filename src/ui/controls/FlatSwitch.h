#pragma once

#include "engine/base/Event.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Slider.h"

namespace vq {

/// An upright switch: its ball is dragged or tapped to the top for on, and its face is green while it is on.
class FlatSwitch : public engine::Panel {
public:
    static FlatSwitch* create(bool on) { return engine::make<FlatSwitch>(on); }
    bool init(bool on);

    bool isOn = false;

    /// Sends the event, also when nothing changes.
    void setSwitch(bool on);

private:
    engine::Node* addText(std::string_view text, float heightFraction);
    void onSliderEvent(engine::SliderEvent event);
    void blendWithPosition();

    engine::Slider* slider_ = nullptr;
    engine::Node* face_ = nullptr;
    engine::Node* onText_ = nullptr;
    engine::Node* offText_ = nullptr;
};

inline engine::Event<const FlatSwitch&> EVENT_SWITCH_SELECTED{"EVENT_SWITCH_SELECTED"};

} // namespace vq
