#pragma once

#include <array>
#include <span>

namespace engine {

/// Keeps a stereo stream below full scale by turning it down smoothly ahead of each peak, in place of cutting the peak
/// off. It delays the stream by `LOOK_AHEAD` frames and otherwise leaves what is quiet enough untouched.
class Limiter {
public:
    static constexpr float CEILING = 0.95f;
    static constexpr std::size_t LOOK_AHEAD = 128;

    /// `samples` are left and right in turn.
    void process(std::span<float> samples);

private:
    std::array<std::array<float, 2>, LOOK_AHEAD> delayed_{};
    std::size_t position_ = 0;
    float gain_ = 1;
    float target_ = 1; ///< The gain that the loudest delayed frame needs.
    float fallPerFrame_ = 0;
    std::size_t holdFrames_ = 0;
};

} // namespace engine
