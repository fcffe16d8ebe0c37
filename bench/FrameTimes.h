#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace vq::test {
class Driver;
}

namespace vq::bench {

/// What a run of frames cost, in milliseconds: by the clock, and in the processor time of all threads together. A
/// software renderer draws on every core, so the second is the larger, and the one that other programs disturb less.
class FrameTimes {
public:
    /// Times `work` as one frame.
    void add(const std::function<void()>& work);
    /// Times one step of the game and the drawing of it.
    void addFrame(test::Driver& game);
    void addFrames(test::Driver& game, double seconds);

    [[nodiscard]] double total() const;
    [[nodiscard]] double mean() const { return total() / double(clock_.size()); }
    [[nodiscard]] double meanCpu() const;
    /// The time that this share of the frames stays within.
    [[nodiscard]] double percentile(double share) const;
    [[nodiscard]] double worst() const { return percentile(1); }

    /// Makes the mean the time of the benchmark, which must be `timedByHand`, and prints the other figures beside it.
    void report(benchmark::State& state) const;
    /// The same, with the means as multiples of the yardstick's.
    void report(benchmark::State& state, const FrameTimes& yardstick) const;

private:
    std::vector<double> clock_;
    double cpu_ = 0;
};

/// What filling the screen costs on this machine just now: eight blended full-screen pictures. Opens its own window.
FrameTimes measureYardstick();

/// For a benchmark that runs once and gives its own time: `BENCHMARK(name)->Apply(timedByHand)`.
void timedByHand(benchmark::internal::Benchmark* benchmark);
void reportMilliseconds(benchmark::State& state, double milliseconds);

} // namespace vq::bench
