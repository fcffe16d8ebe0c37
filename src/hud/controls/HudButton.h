#pragma once

#include "ui/buttons/PCButton.h"

namespace vq {

/// A round button of the battle screen. It takes its pictures, and its name ("button_play"), from its `icon`.
class HudButton : public PCButton {
public:
    /// The set of pictures.
    enum class Family { BATTLE, RESULT };

    static HudButton* create(std::string_view icon, std::function<void()> handler, Family family = Family::BATTLE) {
        return engine::make<HudButton>(icon, std::move(handler), family);
    }
    bool init(std::string_view icon, std::function<void()> handler, Family family);

    /// Pressed on its disc, not in the corners of its picture, where the map or the dialog shows; not at all while
    /// something in front hides its middle.
    [[nodiscard]] bool hitTest(engine::Vec2 point) const override;

protected:
    /// The picture of the button's rim alone.
    static std::string frameImage(Family family);
};

} // namespace vq
