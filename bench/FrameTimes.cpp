/*
 * Times frames and turns the times into benchmark figures. Clock times are kept frame by frame,
 * because percentiles need them, while processor time is only summed and so yields just a mean.
 * Frames are gathered first and reported afterwards, on their own or divided by those of a
 * yardstick.
 */
#include "FrameTimes.h"

#include "engine/render/Sprite.h"
#include "engine/scene/FrameDriver.h"
#include "support/Driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <numeric>

using namespace engine;

namespace vq::bench {
namespace {

constexpr int YARDSTICK_PICTURES = 8;
constexpr double YARDSTICK_SECONDS = 1;

} // namespace

void FrameTimes::add(const std::function<void()>& work) {
    const std::clock_t cpuStart = std::clock();
    const auto start = std::chrono::steady_clock::now();
    work();
    clock_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    cpu_ += 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
}

void FrameTimes::addFrame(test::Driver& game) {
    add([&game] {
        game.step();
        game.draw();
    });
}

void FrameTimes::addFrames(test::Driver& game, double seconds) {
    // Rounded, because a quotient just below a whole number would otherwise lose a frame.
    for (long frame = std::lround(seconds / test::Driver::FRAME_SECONDS); frame > 0; --frame)
        addFrame(game);
}

double FrameTimes::total() const {
    return std::reduce(clock_.begin(), clock_.end());
}

double FrameTimes::meanCpu() const {
    return cpu_ / double(clock_.size());
}

double FrameTimes::percentile(double share) const {
    std::vector<double> sorted = clock_;
    std::ranges::sort(sorted);
    // The nearest rank: of 240 frames, a share of 0.99 gives 237.6, rounded up to 238, so index
    // 237. A share of 1 gives the last. It takes at least one frame and a share above 0, or the
    // index wraps around and `at` throws.
    return sorted.at(static_cast<std::size_t>(std::ceil(share * double(sorted.size()))) - 1);
}

void FrameTimes::report(benchmark::State& state) const {
    // This runs the benchmark's loop, so the caller must not loop over the state itself.
    reportMilliseconds(state, mean());
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["worst_ms"] = worst();
    state.counters["cpu_ms"] = meanCpu();
}

void FrameTimes::report(benchmark::State& state, const FrameTimes& yardstick) const {
    report(state);
    state.counters["yardsticks"] = mean() / yardstick.mean();
    state.counters["cpu_yardsticks"] = meanCpu() / yardstick.meanCpu();
}

FrameTimes measureYardstick() {
    test::Driver driver;
    for (int i = 0; i < YARDSTICK_PICTURES; ++i) {
        Sprite* picture = Sprite::create(Texture::create(Image(1280, 720, {20, 53, 97, 128})));
        picture->setPosition(visibleSize().center());
        picture->setOpacity(200);
        driver.scene().addChild(picture);
    }
    // Drawn once untimed, to keep the cost of the first picture out of the figures.
    driver.draw();
    FrameTimes frames;
    frames.addFrames(driver, YARDSTICK_SECONDS);
    return frames;
}

void timedByHand(benchmark::internal::Benchmark* benchmark) {
    // One iteration, since the work is done before the loop starts and the loop only hands over
    // its time.
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

void reportMilliseconds(benchmark::State& state, double milliseconds) {
    for ([[maybe_unused]] auto iteration : state)
        state.SetIterationTime(milliseconds / 1000);
}

} // namespace vq::bench
