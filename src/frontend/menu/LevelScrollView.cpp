/*
 * Sets up a sideways scroll view and measures its movement from one scroll event to the next, to
 * sound the page flip and tell the owner through `onFlip`.
 */
#include "frontend/menu/LevelScrollView.h"

#include "core/sound/SoundManager.h"
#include "engine/scene/FrameDriver.h"
#include "frontend/menu/EdgeFade.h"

#include <cmath>
#include <utility>

using namespace engine;

namespace vq {
namespace {

/// Points between two scroll events.
constexpr float FAST_STEP = 12;

} // namespace

bool LevelScrollView::init() {
    setDirection(ScrollDirection::HORIZONTAL);
    setContentSize(visibleSize() - Size{2 * sideInset(), 0});
    setPositionX(sideInset());
    // Levels stay drawn in the strips that the inset leaves at the sides.
    setClipping(false);
    setScrollBarEnabled(false);
    setSwallowsTouches(false);
    onEvent([this](ScrollEvent event) { onScrollViewEvent(event); });
    return true;
}

void LevelScrollView::onScrollViewEvent(ScrollEvent event) {
    const float x = innerPosition().x;
    // The last position is updated on every event, even when nothing sounds, so that a slow drag
    // does not add up to a fast step.
    const float moved = std::abs(x - std::exchange(lastScrollX_, x));
    if (event == ScrollEvent::SCROLLING_BEGAN) {
        flipSoundPlayed_ = false;
    } else if (!flipSoundPlayed_ && moved > FAST_STEP) {
        flipSoundPlayed_ = true;
        playSound(SOUND_FLIP_LEVEL);
        if (onFlip)
            onFlip();
    }
}

} // namespace vq
