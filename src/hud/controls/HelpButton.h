#pragma once

#include "hud/controls/HudButton.h"

namespace vq {

/// The button that opens the help, and that can ask to be pressed: it throbs, sends out rings and has an arrow
/// pointed at it.
class HelpButton : public HudButton {
public:
    static HelpButton* create(std::function<void()> handler) { return engine::make<HelpButton>(std::move(handler)); }
    bool init(std::function<void()> handler);

    /// Replaces the highlight before. The arrow stands beside the button in its parent, so that it does not throb too.
    void highlight(bool withArrow);
    void removeHighlight();

private:
    void addRing(float delay);

    engine::Node* arrow_ = nullptr;
};

} // namespace vq
