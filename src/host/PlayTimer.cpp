#include "host/PlayTimer.h"

#include "engine/scene/FrameDriver.h"
#include "frontend/menu/PlayTimeLimit.h"

#include <utility>

using namespace engine;

namespace vq {
namespace {

constexpr double SECONDS_PER_MINUTE = 60;

} // namespace

PlayTimer::PlayTimer(int minutes) : secondsLeft_(minutes * SECONDS_PER_MINUTE) {
    for (const int mark : {0, 1, 5, 15})
        if (minutes > 0 && mark <= minutes)
            marks_.push_back(mark);
}

void PlayTimer::advance(double seconds) {
    secondsLeft_ -= seconds;

    // A notice given during a change of screen, or in the frame between its two fades, would go with the old scene.
    const bool isChanging = frameDriver().isChangingScene();
    if (std::exchange(wasChangingScene_, isChanging) || isChanging)
        return;

    if (!marks_.empty() && secondsLeft_ <= marks_.back() * SECONDS_PER_MINUTE) {
        antiAddictionTimeLimit(marks_.back());
        marks_.pop_back();
    }
}

} // namespace vq
