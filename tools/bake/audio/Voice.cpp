/*
 * Synthesises single notes. For each voice of an instrument a player runs the oscillators through
 * drive and filters and shapes them with the envelope, once for both sides or once for each.
 * Curves and wobbles are read once a block, while the level glides from frame to frame. Randomness
 * comes from a generator seeded by the note, so the order of its calls is part of the sound.
 */
#include "bake/audio/Voice.h"

#include <random>
#include <utility>

namespace bake::audio {

namespace {

constexpr float TURN = 2 * std::numbers::pi_v<float>;
/// What lies below this is not heard and only uses up headroom.
constexpr float RUMBLE_HZ = 28;
/// Curves are read once in this many frames.
constexpr std::size_t BLOCK_FRAMES = 16;
constexpr float BLOCK_SECONDS = float(BLOCK_FRAMES) / SAMPLE_RATE;

// Falls evenly in dB from 1, and subtracting the floor makes it end at exactly 0: halfway it is
// about 0.03. The first test also spares a time of 0 from the division.
float fadeOut(float time, float seconds) {
    constexpr float FLOOR = 0.001f;
    return time >= seconds ? 0 : (std::pow(FLOOR, time / seconds) - FLOOR) / (1 - FLOOR);
}

float hertzOf(float pitch) {
    // Twelve semitones double the frequency: 69 gives 440 Hz and 81 gives 880.
    return 440 * std::exp2((pitch - 69) / 12);
}

// Takes off one turn at most, so a step must stay below 1.
float wrap(float phase) {
    return phase >= 1 ? phase - 1 : phase;
}

/// Rounds off the jump at the end of each cycle over two frames, which removes most of what would alias.
float bandLimitedSaw(float phase, float step) {
    const float saw = 2 * phase - 1;
    // At phase 0 the saw is -1 and the correction adds 1; just before 1 it takes 1 away. Both
    // sides of the jump thus meet at 0.
    if (phase < step)
        return saw + (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step)
        return saw - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return saw;
}

// Phases count in turns, from 0 up to 1; `ratio` is the detuning as a factor of the frequency.
struct Oscillator {
    float ratio = 1;
    float phase = 0;
    float modulatorPhase = 0;
};

/// Plays one side of one voice.
class Player {
public:
    // Keeps a reference to the voice, which must outlive the player. `unison` must be at least 1,
    // since the mix is divided by the root of the count.
    Player(const Voice& voice, int pitch, unsigned seed) : voice_(voice), pitch_(float(pitch)), random_(seed) {
        for (int i = 0; i < voice.unison; ++i) {
            // Uneven detuning keeps the oscillators from beating in step.
            const float place = (2 * float(i) + 1 + 0.6f * noise()) / float(voice.unison) - 1;
            oscillators_.push_back(
                {std::exp2(place * voice.detuneCents / 1200), voice.unison > 1 ? std::abs(noise()) * 0.99f : 0});
        }
    }

    std::vector<float> play(float seconds) {
        // The extra block covers the fraction that the cast drops, so the envelope gets to its
        // end.
        const auto blocks = static_cast<std::size_t>(voice_.envelope.length(seconds) / BLOCK_SECONDS) + 1;
        std::vector<float> samples;
        samples.reserve(blocks * BLOCK_FRAMES);
        float level = levelAt(0, seconds);
        for (std::size_t block = 0; block < blocks; ++block) {
            const float time = float(block) * BLOCK_SECONDS;
            follow(time);
            const float nextLevel = levelAt(time + BLOCK_SECONDS, seconds);
            // Gliding between the block levels avoids steps, which would be heard as a buzz.
            for (std::size_t i = 0; i < BLOCK_FRAMES; ++i)
                samples.push_back(nextSample() * (level + (nextLevel - level) * float(i) / BLOCK_FRAMES));
            level = nextLevel;
        }
        return samples;
    }

private:
    [[nodiscard]] float levelAt(float time, float seconds) const {
        return voice_.gain * voice_.envelope.at(time, seconds) * (1 + voice_.tremolo.at(time));
    }

    void follow(float time) {
        // The cap keeps the pitch below half the sample rate, above which it would fold back.
        step_ = std::min(0.4f, hertzOf(pitch_ + voice_.pitch.at(time) + voice_.vibrato.at(time)) / SAMPLE_RATE);
        fmDepth_ = voice_.fmDepth.at(time);
        const auto tune = [&](Filter& filter, const std::optional<Curve>& cutoff) {
            if (cutoff)
                filter.tune(std::exp2(cutoff->at(time) + voice_.wander.at(time)), voice_.resonance);
        };
        tune(lowpass_, voice_.lowpass);
        tune(bandpass_, voice_.bandpass);
        tune(highpass_, voice_.highpass);
    }

    float nextSample() {
        float sample = 0;
        for (Oscillator& oscillator : oscillators_)
            sample += advance(oscillator);
        // The power of unrelated oscillators adds up, not their amplitude: four of them are
        // halved.
        sample /= std::sqrt(float(oscillators_.size()));
        if (voice_.drive > 0)
            sample = std::tanh(sample * voice_.drive);
        if (voice_.lowpass)
            sample = lowpass_.process(sample).low;
        if (voice_.bandpass)
            sample = bandpass_.process(sample).band;
        // Runs for every voice: without a curve of its own it stays at the rumble cutoff.
        return highpass_.process(sample).high;
    }

    float advance(Oscillator& oscillator) {
        const float step = step_ * oscillator.ratio;
        const float phase = std::exchange(oscillator.phase, wrap(oscillator.phase + step));
        switch (voice_.wave) {
        case Wave::SINE: return std::sin(TURN * phase + modulate(oscillator, step));
        case Wave::SAW: return bandLimitedSaw(phase, step);
        // Two saws half a turn apart leave a square: at phase 0.25 it is -0.5 - 0.5 = -1, at 0.75
        // it is 1.
        case Wave::SQUARE: return bandLimitedSaw(phase, step) - bandLimitedSaw(wrap(phase + 0.5f), step);
        case Wave::NOISE: return noise();
        // The size of the noise is even between 0 and 1, so it falls below `step` in that share of
        // the frames.
        case Wave::CRACKLE: return std::abs(noise()) < step ? noise() : 0;
        }
        return 0;
    }

    float modulate(Oscillator& oscillator, float step) const {
        if (voice_.fmDepth.points.empty())
            return 0;
        oscillator.modulatorPhase += step * voice_.fmRatio;
        // A high `fmRatio` can add more than one turn in a frame, which `wrap` would not take off.
        oscillator.modulatorPhase -= std::floor(oscillator.modulatorPhase);
        return fmDepth_ * std::sin(TURN * oscillator.modulatorPhase);
    }

    /// From -1 to 1. The standard distributions differ between libraries; the generator does not.
    float noise() { return float(random_()) / float(std::mt19937::max()) * 2 - 1; }

    const Voice& voice_;
    float pitch_;
    std::mt19937 random_;
    std::vector<Oscillator> oscillators_;
    Filter lowpass_;
    Filter bandpass_;
    Filter highpass_{RUMBLE_HZ};
    float step_ = 0; ///< Cycles in a frame.
    float fmDepth_ = 0;
};

} // namespace

float Curve::at(float time) const {
    if (points.empty())
        return 0;
    // Finds the first point later than `time`, so the points must be in order of time. Of two
    // points at the same time the second wins, which allows a jump without dividing by 0.
    const auto next = std::ranges::upper_bound(points, time, {}, &Point::time);
    if (next == points.begin())
        return next->value;
    const Point& last = *std::prev(next);
    if (next == points.end())
        return last.value;
    return std::lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
}

float Envelope::at(float time, float noteSeconds) const {
    const bool released = sustain > 0 && time > noteSeconds;
    // Release freezes the level reached by the end of the note and fades from there, even in the
    // middle of the attack.
    const float held = released ? noteSeconds : time;
    const float rise = held < attack ? held / attack : 1;
    const float level =
        rise < 1 ? rise * rise * (3 - 2 * rise) : std::lerp(sustain, 1.0f, fadeOut(held - attack, decay));
    return released ? level * fadeOut(time - noteSeconds, release) : level;
}

float Envelope::length(float noteSeconds) const {
    // Without sustain the length of the note does not count: an attack of 0.002 and a decay of 0.3
    // give 0.302 seconds.
    return sustain > 0 ? noteSeconds + release : attack + decay;
}

float Wobble::at(float time) const {
    return depth * std::sin(TURN * hz * time);
}

Clip renderNote(const Instrument& instrument, int pitch, float seconds) {
    Clip clip;
    // Pitch 60 for 0.5 seconds gives 60050; each player then takes the next number, so voices and
    // sides differ.
    auto seed = static_cast<unsigned>(pitch) * 1000 + static_cast<unsigned>(seconds * 100);
    for (const Voice& voice : instrument) {
        const std::vector<float> left = Player(voice, pitch, ++seed).play(seconds);
        const std::vector<float> right = voice.width > 0 ? Player(voice, pitch, ++seed).play(seconds) : left;
        clip.resize(std::max(clip.size(), left.size()));
        for (std::size_t i = 0; i < left.size(); ++i) {
            // Width scales what the sides do not share: 1 and 0 at a width of 0.5 become 0.75 and
            // 0.25.
            const float middle = (left[i] + right[i]) / 2;
            const float side = (left[i] - right[i]) / 2 * voice.width;
            clip[i] += {middle + side, middle - side};
        }
    }
    return clip;
}

} // namespace bake::audio
