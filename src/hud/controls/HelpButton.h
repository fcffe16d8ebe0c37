#pragma once

#include "hud/controls/HudButton.h"

namespace vq {

/// The button that opens the help, and that can ask to be pressed: it throbs, sends out rings and has an arrow
/// pointed at it.
class HelpButton : public HudButton {
public:
    static HelpButton* create(std::function<void()> handler) { return engine::make<HelpButton>(std::move(handler)); }
    bool init(std::function<void()> handler);

    /// Replaces the highlight before. The arrow stands under the button in its parent, so that it does not throb too,
    /// and keeps to the button's column, clear of the map beside it.
    void highlight(bool withArrow);
    void removeHighlight();

    /// In the parent's space, all that the button and its highlight may cover, whether or not it is on.
    [[nodiscard]] engine::Rect reach() const;

    /// The arrow that points at it looks like a part of it, and is pressed as one.
    [[nodiscard]] bool hitTest(engine::Vec2 point) const override;

private:
    void addRing(float delay);

    engine::Node* arrow_ = nullptr;
};

} // namespace vq
