#pragma once

#include <array>
#include <atomic>
#include <span>

namespace engine {

/// Smooths the jump that a stream makes where a sound is stopped, paused or resumed in the middle of its wave: the
/// first buffer after such a cut starts where the one before ended and glides onto the new signal within
/// `GLIDE_FRAMES`. Any thread may mark a cut; the sound thread processes the stream.
class Declicker {
public:
    static constexpr std::size_t GLIDE_FRAMES = 220;

    /// Call after the cut has taken effect, so that the next buffer processed is the first without (or with) it.
    void markCut() { cut_ = true; }
    /// `samples` are left and right in turn.
    void process(std::span<float> samples);

private:
    std::atomic<bool> cut_ = false;
    std::array<float, 2> last_{};
};

} // namespace engine
