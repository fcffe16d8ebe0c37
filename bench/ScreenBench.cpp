// Whole frames of the game, stepped and drawn at 1280x720, each against a yardstick measured just before it.

#include "CampaignBattle.h"
#include "FrameTimes.h"
#include "core/DataManager.h"
#include "editor/window/AIWindow.h"
#include "engine/scene/FrameDriver.h"
#include "support/Campaign.h"
#include "support/HudTouches.h"

#include <fmt/core.h>

#include <map>

namespace vq::bench {
namespace {

using namespace test;

constexpr double SAMPLE_SECONDS = 4;
/// The Core's rise, and some time at rest.
constexpr double ENDING_SECONDS = 26;
constexpr double OPENING_SECONDS = 20;
/// The search for the busiest battle draws one frame in this many.
constexpr int SURVEY_STRIDE = 30;

/// Of those with a program to watch.
int findBusiestLevel() {
    GameDriver game;
    // Sorted by cost, so the last entry is the busiest level. At least one level must get that
    // far, as the result is read without a check for an empty map.
    std::map<double, int> levelsByCost;
    for (int number = 1; number <= DataManager::totalLevels; ++number) {
        enterSolvedLevel(game, number);
        playWithLiveView(game);
        if (!game.shown<AIWindow>())
            continue;
        FrameTimes frames;
        // One frame is stepped, drawn and timed, then 29 are only stepped, which makes one drawn
        // frame in 30.
        for (; isBattleOn(); game.step(SURVEY_STRIDE - 1))
            frames.addFrame(game);
        levelsByCost[frames.meanCpu()] = number;
    }
    return levelsByCost.rbegin()->second;
}

int busiestLevel() {
    // The search plays the whole campaign, so it runs once per process and the benchmarks that
    // need the level share its result.
    static const int number = findBusiestLevel();
    return number;
}

void yardstick(benchmark::State& state) {
    measureYardstick().report(state);
}

void busiestBattle(benchmark::State& state) {
    // Found before the yardstick is measured, or the long search could come between the yardstick
    // and the frames compared with it.
    const int number = busiestLevel();
    const FrameTimes yardstick = measureYardstick();
    GameDriver game;
    enterSolvedLevel(game, number);
    playWithLiveView(game);
    // Without this check, a battle at another speed or with the editor closed would give figures
    // for a lighter load.
    if (engine::frameDriver().timeGear() != 3 || !game.shown<AIWindow>())
        return state.SkipWithError("the battle is not at speed 3 with the live view open");
    FrameTimes frames;
    while (isBattleOn())
        frames.addFrame(game);
    frames.report(state, yardstick);
    state.SetLabel(fmt::format("level {}", number));
}

/// Over the busiest battle, from the frame in which it opens.
void resultDialog(benchmark::State& state) {
    const int number = busiestLevel();
    const FrameTimes yardstick = measureYardstick();
    GameDriver game;
    enterSolvedLevel(game, number);
    playWithLiveView(game);
    // Played through untimed; the sample begins only once the result is there.
    waitForResult(game);
    FrameTimes frames;
    frames.addFrames(game, SAMPLE_SECONDS);
    frames.report(state, yardstick);
}

template <class Screen>
void screen(benchmark::State& state, Screen destination, double seconds) {
    // The yardstick's driver is gone when this returns, so it never runs beside the game.
    const FrameTimes yardstick = measureYardstick();
    GameDriver game;
    // Half the campaign is won, so that the screens show a game in progress.
    winLevels(DataManager::totalLevels / 2);
    goTo(game, destination);
    // Drawn once before the sample, which leaves the first picture of the screen out of the
    // figures.
    game.draw();
    FrameTimes frames;
    frames.addFrames(game, seconds);
    frames.report(state, yardstick);
}

BENCHMARK(yardstick)->Apply(timedByHand);
BENCHMARK(busiestBattle)->Apply(timedByHand);
BENCHMARK(resultDialog)->Apply(timedByHand);
BENCHMARK_CAPTURE(screen, title, START_LAYOUT, SAMPLE_SECONDS)->Apply(timedByHand);
BENCHMARK_CAPTURE(screen, map, LEVEL_LAYOUT, SAMPLE_SECONDS)->Apply(timedByHand);
BENCHMARK_CAPTURE(screen, opening, SCENE_OPENING_MOVIE, OPENING_SECONDS)->Apply(timedByHand);
BENCHMARK_CAPTURE(screen, ending, SCENE_ENDING_MOVIE, ENDING_SECONDS)->Apply(timedByHand);
// Twice the usual sample, 8 seconds.
BENCHMARK_CAPTURE(screen, credits, SCENE_CREDITS, 2 * SAMPLE_SECONDS)->Apply(timedByHand);

} // namespace
} // namespace vq::bench
