/*
 * Gathers the mixer's output in one growing vector for as long as the recorder lives. The listener
 * appends under the mutex and wakes `waitFor`, which hands out a copy; `currentPeak` builds on two
 * such waits.
 */
#include "support/SoundRecorder.h"

#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vq::test {

namespace {

// Counted in floats, with left and right apart, hence the 2.
constexpr double SAMPLES_PER_SECOND = 2.0 * engine::Mixer::SAMPLE_RATE;
/// More than the buffer that is being mixed and the limiter's delay.
constexpr double SETTLING_SECONDS = 0.03;
constexpr double STRETCH_SECONDS = 0.01;

} // namespace

SoundRecorder::SoundRecorder() {
    engine::Mixer::setOutputListener([this](std::span<const float> samples) {
        const std::scoped_lock lock(mutex_);
        samples_.insert(samples_.end(), samples.begin(), samples.end());
        grown_.notify_all();
    });
}

SoundRecorder::~SoundRecorder() {
    engine::Mixer::setOutputListener({});
}

std::vector<float> SoundRecorder::waitFor(double seconds) {
    std::unique_lock lock(mutex_);
    // The 30 seconds start anew with each wake-up, so they limit the gap between two buffers and
    // not the whole wait.
    while (double(samples_.size()) < seconds * SAMPLES_PER_SECOND)
        if (grown_.wait_for(lock, std::chrono::seconds(30)) == std::cv_status::timeout)
            throw std::runtime_error("the mixer puts nothing out");
    return samples_;
}

float SoundRecorder::currentPeak() {
    // Waiting for 0 seconds returns at once with what has been heard. With 1 second heard, the
    // peak is taken from 1.03 s on.
    const double settled = double(waitFor(0).size()) / SAMPLES_PER_SECOND + SETTLING_SECONDS;
    const std::vector<float> samples = waitFor(settled + STRETCH_SECONDS);
    float peak = 0;
    for (const float sample : std::span(samples).subspan(std::size_t(settled * SAMPLES_PER_SECOND)))
        peak = std::max(peak, std::abs(sample));
    return peak;
}

} // namespace vq::test
