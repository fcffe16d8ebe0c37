#pragma once

#include "engine/widget/Button.h"

namespace vq {

/// The push button of the game's screens: it lights up under the mouse pointer, sends out a pulse when pressed, and
/// can show a tooltip while it is held down.
class PCButton : public engine::Button {
public:
    /// No pictures, no pulse and no hover look: for layout files and clones.
    static PCButton* create() { return engine::make<PCButton>(); }
    /// `source` holds for the four looks; `pulse` is always a file, or empty for none.
    static PCButton* create(std::string_view normal, std::string_view hover, std::string_view pressed,
                            std::string_view disabled = {}, std::string_view pulse = {},
                            engine::ImageSource source = engine::ImageSource::FILE) {
        return engine::make<PCButton>(normal, hover, pressed, disabled, pulse, source);
    }
    PCButton();
    bool init() { return true; }
    bool init(std::string_view normal, std::string_view hover, std::string_view pressed, std::string_view disabled,
              std::string_view pulse, engine::ImageSource source);

    /// Empty for no tooltip.
    std::string tooltipText;
    /// From the button's centre to the tooltip's. Along one axis, it also gives the tooltip an arrow.
    engine::Vec2 tooltipOffset;

protected:
    void showLook(engine::ButtonVisualState look) override;
    [[nodiscard]] engine::Button* createCloneInstance() const override { return create(); }
    void finishClone(engine::Button& /*copy*/) const override {}

private:
    void emitPulse();
    void showTooltip();
    void dismissTooltip();

    std::string pulseImage_;
    engine::RefPtr<engine::Node> tooltipBox_;
};

} // namespace vq
