#include "host/PlayTimer.h"

#include "engine/scene/FrameDriver.h"
#include "frontend/menu/PlayTimeLimit.h"

#include <optional>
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

    // A notice given during a change of screen, or in the frame between its two fades, would go with the old scene;
    // one given over the intro would go with it unread. It waits for the screen that comes next.
    const bool isChanging = frameDriver().isChangingScene();
    if (std::exchange(wasChangingScene_, isChanging) || isChanging || !canShowNotice())
        return;

    // Of the marks passed meanwhile, only the latest is still true.
    std::optional<int> passed;
    while (!marks_.empty() && secondsLeft_ <= marks_.back() * SECONDS_PER_MINUTE) {
        passed = marks_.back();
        marks_.pop_back();
    }
    if (passed)
        antiAddictionTimeLimit(*passed);
}

} // namespace vq
