#pragma once

#include "core/sound/SoundManager.h"
#include "engine/widget/ScrollView.h"

#include <utility>

namespace vq {

/// Plays the page-flip sound once in each drag of a horizontal scroll view, as soon as it moves fast.
class FlipSound {
public:
    /// Takes each of the view's events; true when it has just sounded.
    bool follow(const engine::ScrollView& view, engine::ScrollEvent event) {
        const float x = view.innerPosition().x;
        const float moved = std::abs(x - std::exchange(lastX_, x));
        if (event == engine::ScrollEvent::SCROLLING_BEGAN) {
            played_ = false;
        } else if (!played_ && moved > FAST_STEP) {
            playSound(SOUND_FLIP_LEVEL);
            played_ = true;
            return true;
        }
        return false;
    }

private:
    /// Points between two events.
    static constexpr float FAST_STEP = 12;

    float lastX_ = 0;
    bool played_ = true;
};

} // namespace vq
