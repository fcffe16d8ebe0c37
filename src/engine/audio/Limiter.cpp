#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Longer than the period of any bass note, so that the gain does not follow the wave itself.
constexpr std::size_t HOLD_FRAMES = 1500;
/// The gain recovers too slowly to lift a frame from below this to the ceiling while it is delayed.
constexpr float NEAR_CEILING = Limiter::CEILING * 0.9f;
/// About 20 dB a second.
constexpr float RECOVERY_PER_FRAME = 1.00005f;

} // namespace

void Limiter::process(std::span<float> samples) {
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const std::array incoming{samples[i], samples[i + 1]};
        const float peak = std::max(std::abs(incoming[0]), std::abs(incoming[1]));
        if (peak * target_ > CEILING) {
            target_ = CEILING / peak;
            fallPerFrame_ = std::max(fallPerFrame_, (gain_ - target_) / LOOK_AHEAD);
            holdFrames_ = HOLD_FRAMES;
        } else if (peak * target_ > NEAR_CEILING) {
            holdFrames_ = HOLD_FRAMES;
        } else if (holdFrames_ > 0) {
            --holdFrames_;
        } else {
            target_ = std::min(1.0f, target_ * RECOVERY_PER_FRAME);
        }

        gain_ = std::max(target_, gain_ - fallPerFrame_);
        if (gain_ == target_)
            fallPerFrame_ = 0;

        samples[i] = delayed_[position_][0] * gain_;
        samples[i + 1] = delayed_[position_][1] * gain_;
        delayed_[position_] = incoming;
        position_ = (position_ + 1) % LOOK_AHEAD;
    }
}

} // namespace engine
