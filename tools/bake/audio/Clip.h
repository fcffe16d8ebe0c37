#pragma once

/// Sound in memory: stereo frames at one sample rate, full scale 1.

#include <algorithm>
#include <cmath>
#include <vector>

namespace bake::audio {

inline constexpr int SAMPLE_RATE = 44100;

struct Frame {
    float left = 0;
    float right = 0;

    Frame operator*(float gain) const { return {left * gain, right * gain}; }
    Frame operator*(Frame gains) const { return {left * gains.left, right * gains.right}; }
    Frame& operator+=(Frame other) { return *this = {left + other.left, right + other.right}; }
    bool operator==(const Frame&) const = default;

    [[nodiscard]] float peak() const { return std::max(std::abs(left), std::abs(right)); }
};

using Clip = std::vector<Frame>;

inline std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}

inline float gainOf(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// Adds `source` to `target` from frame `start` on; what does not fit is left out.
inline void mixInto(Clip& target, const Clip& source, Frame gains, std::size_t start = 0) {
    for (std::size_t i = start, end = std::min(target.size(), start + source.size()); i < end; ++i)
        target[i] += source[i - start] * gains;
}

} // namespace bake::audio
