#pragma once

#include "bake/audio/Clip.h"

#include <numbers>

namespace bake::audio {

/// A fading feedback loop would end in denormal numbers, which are very slow.
inline float flushTiny(float value) {
    return std::abs(value) < 1e-15f ? 0 : value;
}

/// A two-pole state-variable filter, which stays stable however fast its cutoff moves.
class Filter {
public:
    /// The resonance that gives no peak at the cutoff.
    static constexpr float FLAT = std::numbers::sqrt2_v<float> / 2;

    /// The three add up to the input.
    struct Bands {
        float low;
        float band;
        float high;
    };

    explicit Filter(float cutoffHz = 1000, float resonance = FLAT) { tune(cutoffHz, resonance); }

    void tune(float cutoffHz, float resonance) {
        slope_ = std::tan(std::numbers::pi_v<float> * std::clamp(cutoffHz / SAMPLE_RATE, 0.0001f, 0.45f));
        damping_ = 1 / resonance;
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    Bands process(float input) {
        const float high = (input - (slope_ + damping_) * first_ - second_) * scale_;
        const float band = slope_ * high + first_;
        const float low = slope_ * band + second_;
        first_ = flushTiny(slope_ * high + band);
        second_ = flushTiny(slope_ * band + low);
        return {low, band * damping_, high};
    }

private:
    float slope_ = 0;
    float damping_ = 0;
    float scale_ = 0;
    float first_ = 0;
    float second_ = 0;
};

} // namespace bake::audio
