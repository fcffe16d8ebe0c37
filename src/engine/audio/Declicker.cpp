/*
 * Smooths a cut in interleaved two-channel sound by adding the jump to the new samples and fading
 * it out.
 */
#include "engine/audio/Declicker.h"

#include <cmath>
#include <numbers>

namespace engine {

void Declicker::process(std::span<float> samples) {
    if (samples.size() < 2)
        return;
    if (cut_.exchange(false)) {
        // If the last sample was 0.5 and the new one is 0.1, the offset of 0.4 makes the sound
        // resume at 0.5.
        const std::array offset{last_[0] - samples[0], last_[1] - samples[1]};
        for (std::size_t frame = 0; frame < GLIDE_FRAMES && 2 * frame + 1 < samples.size(); ++frame) {
            // Half a cosine: no bend where it begins or ends.
            const float share = 0.5f + 0.5f * std::cos(std::numbers::pi_v<float> * float(frame) / float(GLIDE_FRAMES));
            samples[2 * frame] += offset[0] * share;
            samples[2 * frame + 1] += offset[1] * share;
        }
    }
    last_ = {samples[samples.size() - 2], samples[samples.size() - 1]};
}

} // namespace engine
