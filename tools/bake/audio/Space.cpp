/*
 * Computes the echo and the reverb, replacing a clip frame by frame with only what comes back. The
 * reverb smears each side through a diffuser and feeds it into eight delay loops that mix into one
 * another. The echo passes one mono signal between two delay lines. State lives within a single
 * call, so clips do not affect each other.
 */
#include "bake/audio/Space.h"

#include "bake/audio/Filter.h"

#include <array>

namespace bake::audio {

namespace {

/// Bass in a room only muddies it.
constexpr float LOW_CUT_HZ = 180;
constexpr float ECHO_BRIGHTNESS_HZ = 3200;

// In frames. Primes, so that no two loops reinforce one another.
constexpr std::array<std::size_t, 8> LOOP_LENGTHS{1559, 1877, 2213, 2591, 3001, 3467, 3943, 4519};
// The two sides differ in length, so even a sound from the middle comes back wide.
constexpr std::array<std::size_t, 4> LEFT_DIFFUSER_LENGTHS{149, 241, 397, 601};
constexpr std::array<std::size_t, 4> RIGHT_DIFFUSER_LENGTHS{163, 269, 367, 643};

// A ring of samples: `oldest` is what was pushed a full length ago, and must be read before `push`
// overwrites it. At least one frame is kept so that there is something to read.
class DelayLine {
public:
    explicit DelayLine(std::size_t frames) : samples_(std::max<std::size_t>(frames, 1)) {}

    [[nodiscard]] float oldest() const { return samples_[position_]; }

    void push(float sample) {
        samples_[position_] = flushTiny(sample);
        if (++position_ == samples_.size())
            position_ = 0;
    }

private:
    std::vector<float> samples_;
    std::size_t position_ = 0;
};

/// Smears each tick into a dense burst, through a chain of all-pass filters.
class Diffuser {
public:
    explicit Diffuser(const std::array<std::size_t, 4>& lengths) : lines_(lengths.begin(), lengths.end()) {}

    float process(float sample) {
        constexpr float SMEAR = 0.65f;
        sample = lowCut_.process(sample).high;
        for (DelayLine& line : lines_) {
            // A lone 1 entering a line leaves as -0.65 at once and as 1 - 0.65 * 0.65 = 0.5775 one
            // length later, followed by ever weaker repeats.
            const float inner = sample + SMEAR * line.oldest();
            sample = line.oldest() - SMEAR * inner;
            line.push(inner);
        }
        return sample;
    }

private:
    Filter lowCut_{LOW_CUT_HZ};
    std::vector<DelayLine> lines_;
};

/// Feeds every loop into every other without gaining or losing energy (a Hadamard matrix).
void scatter(std::array<float, LOOP_LENGTHS.size()>& values) {
    // Pairs neighbours at distances 1, 2 and 4, which needs a size that is a power of two.
    for (std::size_t half = 1; half < values.size(); half *= 2) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if ((i & half) == 0) {
                const float sum = values[i] + values[i + half];
                values[i + half] = (values[i] - values[i + half]) * Filter::FLAT;
                values[i] = sum * Filter::FLAT;
            }
        }
    }
}

} // namespace

void Reverb::apply(Clip& clip) const {
    Diffuser left(LEFT_DIFFUSER_LENGTHS);
    Diffuser right(RIGHT_DIFFUSER_LENGTHS);
    std::vector<DelayLine> loops(LOOP_LENGTHS.begin(), LOOP_LENGTHS.end());
    std::array<float, LOOP_LENGTHS.size()> gains{};
    std::array<float, LOOP_LENGTHS.size()> dulled{};
    // A longer loop loses more in each round, so that all fade together: one that takes a
    // twentieth of `seconds` loses 3 dB.
    for (std::size_t i = 0; i < loops.size(); ++i)
        gains[i] = gainOf(-60 * float(LOOP_LENGTHS[i]) / (seconds * SAMPLE_RATE));
    const float openness = 1 - std::exp(-2 * std::numbers::pi_v<float> * brightnessHz / SAMPLE_RATE);
    // As much energy comes back as was sent, however long the room rings.
    const float returned = std::sqrt((1 - gains[3] * gains[3]) / 2);

    for (Frame& frame : clip) {
        const std::array input{left.process(frame.left), right.process(frame.right)};
        std::array<float, LOOP_LENGTHS.size()> values{};
        for (std::size_t i = 0; i < loops.size(); ++i) {
            // A one-pole low-pass within the loop: the treble loses a little more in every round.
            dulled[i] = flushTiny(dulled[i] + openness * (loops[i].oldest() - dulled[i]));
            values[i] = dulled[i] * gains[i];
        }
        frame = Frame{dulled[0] - dulled[3] + dulled[5] - dulled[6], dulled[1] - dulled[2] + dulled[4] - dulled[7]} *
                returned;
        scatter(values);
        // Even loops take the left side and odd loops the right.
        for (std::size_t i = 0; i < loops.size(); ++i)
            loops[i].push(values[i] + input[i % 2] * Filter::FLAT);
    }
}

void Echo::apply(Clip& clip) const {
    DelayLine left(framesIn(seconds));
    DelayLine right(framesIn(seconds));
    Filter lowCut(LOW_CUT_HZ);
    Filter highCut(ECHO_BRIGHTNESS_HZ);
    for (Frame& frame : clip) {
        const float input = lowCut.process((frame.left + frame.right) / 2).high;
        frame = {left.oldest(), right.oldest()};
        // `frame` already holds the outputs here. The input enters on the left only, so repeats
        // come left, right, left, and each return to the left passes the high cut again.
        left.push(highCut.process(input + frame.right * feedback).low);
        right.push(frame.left * feedback);
    }
}

float Echo::tailSeconds() const {
    // The first repeat comes at full strength, hence the 1. A feedback of 0.1 takes three more to
    // fall by 60 dB, so 4 * `seconds`. The floor keeps the logarithm finite at 0; feedback must
    // stay below 1.
    return seconds * (1 - 3 / std::log10(std::max(feedback, 0.001f)));
}

} // namespace bake::audio
