#pragma once

#include <condition_variable>
#include <mutex>
#include <vector>

namespace vq::test {

/// Listens to what the mixer really sends to the device. The device runs in real time, whatever the test's clock does.
class SoundRecorder {
public:
    SoundRecorder();
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;
    ~SoundRecorder();

    /// Waits until `seconds` have been heard since the start and gives the samples so far, left and right in turn.
    /// Throws when no mixer is running.
    std::vector<float> waitFor(double seconds);

    /// The highest sample of a short stretch that nothing done before this call can still change.
    float currentPeak();

private:
    std::mutex mutex_;
    std::condition_variable grown_;
    std::vector<float> samples_;
};

} // namespace vq::test
