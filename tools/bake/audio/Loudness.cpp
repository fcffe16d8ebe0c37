/*
 * Measures loudness by weighting each channel as the ear does, summing the power in windows of a
 * tenth of a second, and averaging the windows that are not pauses.
 */
#include "bake/audio/Loudness.h"

#include "bake/audio/Filter.h"

#include <numeric>

namespace bake::audio {

namespace {

constexpr std::size_t WINDOW_FRAMES = SAMPLE_RATE / 10;
/// A window below this share of the mean power is a pause.
constexpr double PAUSE_SHARE = 0.1;

/// The ear misses the lowest bass and favours the treble by 4 dB.
class Ear {
public:
    float hear(float sample) {
        const Filter::Bands bands = shelf_.process(sample);
        // The bands add up to the input, so these factors leave the bass alone and raise the
        // treble by 4 dB, with 2 dB between.
        return lowCut_.process(bands.low + 1.259f * bands.band + 1.585f * bands.high).high;
    }

private:
    Filter shelf_{1682};
    Filter lowCut_{38, 0.5f};
};

std::vector<double> windowPowers(const Clip& clip) {
    // The extra window takes the remainder: 10000 frames fill two windows of 4410 and leave 1180
    // for the third.
    std::vector<double> powers(clip.size() / WINDOW_FRAMES + 1);
    Ear leftEar;
    Ear rightEar;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const float left = leftEar.hear(clip[i].left);
        const float right = rightEar.hear(clip[i].right);
        powers[i / WINDOW_FRAMES] += (left * left + right * right) * (1.0 / WINDOW_FRAMES);
    }
    return powers;
}

double meanOf(const std::vector<double>& powers) {
    return std::accumulate(powers.begin(), powers.end(), 0.0) / static_cast<double>(powers.size());
}

float lufsOf(double power) {
    // Zero power gives minus infinity, which the maximum turns into SILENCE.
    return std::max(Loudness::SILENCE, static_cast<float>(10 * std::log10(power) - 0.691));
}

} // namespace

Loudness Loudness::of(const Clip& clip) {
    std::vector<double> powers = windowPowers(clip);
    // Silent windows go first, so that they do not pull down the mean that sets the gate.
    std::erase_if(powers, [](double power) { return lufsOf(power) <= SILENCE; });
    if (powers.empty())
        return {};
    // The mean is taken once, before anything is erased. The strongest window is never below it,
    // so at least one remains for the maximum.
    std::erase_if(powers, [gate = meanOf(powers) * PAUSE_SHARE](double power) { return power < gate; });
    return {lufsOf(meanOf(powers)), lufsOf(std::ranges::max(powers))};
}

} // namespace bake::audio
