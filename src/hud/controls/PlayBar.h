#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace vq {

class SpeedSlider;

/// The row of controls under the map, centred on its origin: play or pause, speed, replay, and the paused sign above
/// them. It shows what it is told, and begins as for a battle that has not started.
class PlayBar : public engine::Node {
public:
    using Handler = std::function<void()>;

    static PlayBar* create(const Handler& onPlayOrPause, const Handler& onReplay) {
        return engine::make<PlayBar>(onPlayOrPause, onReplay);
    }
    bool init(const Handler& onPlayOrPause, const Handler& onReplay);

    void showRunning();
    void showPaused();
    void unlockSpeed();
    /// The tutorial withholds the whole bar until there is something to play.
    void setOffered(bool offered) { setVisible(offered); }

    /// In the parent's space, what the buttons and the slider cover.
    [[nodiscard]] engine::Rect reach() const;

private:
    void showPlayButton(bool shown);

    SpeedSlider* speedSlider_ = nullptr;
    engine::Node* buttonPlay_ = nullptr;
    engine::Node* buttonPause_ = nullptr;
    engine::Node* buttonReplay_ = nullptr;
    engine::Node* pausedSign_ = nullptr;
};

} // namespace vq
