// The resident memory of a process that plays the game, the software renderer's share included. The time is that of
// the whole tour, and means nothing.

#include "CampaignBattle.h"
#include "Probe.h"
#include "core/DataManager.h"
#include "support/Campaign.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <span>

namespace vq::bench {
namespace {

using namespace test;

constexpr int FRAMES_PER_PICTURE = 60;
constexpr int SECONDS_PER_SCREEN = 20;
constexpr int REPLAYED_LEVEL = 25;
/// One replay may end with some 20 MB more in use than the next, so the least of this many counts.
constexpr int SAMPLED_REPLAYS = 5;
constexpr int REPLAYS = 50;

/// A figure of the kernel's: "VmRSS" is what is resident now, "VmHWM" the most that ever was.
double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size() + 1)) / 1024;
    throw std::runtime_error("the kernel does not tell the memory in use");
}

/// What is allocated and not freed, which unlike the resident size does not drift with the gaps in the heap.
double allocatedMegabytes() {
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void watchOneSecond(Driver& game) {
    game.step(FRAMES_PER_PICTURE);
    game.draw();
    game.takeSounds();
}

void playLevel(GameDriver& game, int number) {
    enterSolvedLevel(game, number);
    playWithLiveView(game);
    while (isBattleOn())
        watchOneSecond(game);
}

const Probe WHOLE_GAME("whole-game", [] {
    GameDriver game;
    const auto watch = [&game](auto screen) {
        goTo(game, screen);
        for (int second = 0; second < SECONDS_PER_SCREEN; ++second)
            watchOneSecond(game);
    };
    watch(START_LAYOUT);
    watch(SCENE_OPENING_MOVIE);
    watch(LEVEL_LAYOUT);
    for (int number = 1; number <= DataManager::totalLevels; ++number)
        playLevel(game, number);
    watch(SCENE_ENDING_MOVIE);
    watch(SCENE_CREDITS);
    return Probe::Figures{megabytes("VmHWM")};
});

const Probe REPLAYING("replaying", [] {
    GameDriver game;
    std::vector<double> resident;
    std::vector<double> allocated;
    for (int i = 0; i < SAMPLED_REPLAYS + REPLAYS; ++i) {
        playLevel(game, REPLAYED_LEVEL);
        resident.push_back(megabytes("VmRSS"));
        allocated.push_back(allocatedMegabytes());
    }
    const auto before = [](std::span<const double> all) { return std::ranges::min(all.first(SAMPLED_REPLAYS)); };
    const auto after = [](std::span<const double> all) { return std::ranges::min(all.last(SAMPLED_REPLAYS)); };
    return Probe::Figures{before(resident), before(allocated), after(resident), after(allocated)};
});

void memory(benchmark::State& state, const Probe& probe, const std::vector<std::string>& figureNames) {
    for ([[maybe_unused]] auto iteration : state) {
        const auto figures = probe.run();
        if (!figures)
            return state.SkipWithError("the game did not play through");
        for (std::size_t i = 0; i < figureNames.size(); ++i)
            state.counters[figureNames[i]] = figures->at(i);
    }
}

BENCHMARK_CAPTURE(memory, wholeGame, WHOLE_GAME, {"peak_MB"})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(memory, fiftyReplays, REPLAYING, {"before_MB", "heap_before_MB", "after_MB", "heap_after_MB"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace vq::bench
