// What the player waits for: the first frame, a level, and the frames in which something happens for the first time.

#include "CampaignBattle.h"
#include "FrameTimes.h"
#include "Probe.h"
#include "core/DataManager.h"
#include "core/Screens.h"
#include "core/scene/TransScene.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/FrameDriver.h"
#include "support/Campaign.h"
#include "support/ChipEntry.h"
#include "support/HudTouches.h"
#include "support/Solution.h"

#include <fmt/core.h>

#include <chrono>
#include <map>
#include <thread>

namespace vq::bench {
namespace {

using namespace test;

constexpr int EDITING_LEVEL = 12;
constexpr double OPENING_SECONDS = 0.4;

/// On a clock that all processes share.
double nowInMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

const Probe FIRST_FRAME("first-frame", [] {
    GameDriver game;
    game.draw();
    return Probe::Figures{nowInMilliseconds()};
});

/// From the start of a process, so with the loading of its libraries and of the graphics driver.
void firstFrame(benchmark::State& state) {
    const double start = nowInMilliseconds();
    const auto figures = FIRST_FRAME.run();
    if (!figures)
        return state.SkipWithError("the game did not start");
    reportMilliseconds(state, figures->at(0) - start);
}

/// Reports the longest of several named waits, and which it was.
class Waits {
public:
    void add(std::string name, double milliseconds) { waits_.emplace(milliseconds, std::move(name)); }

    void report(benchmark::State& state) const {
        const auto& [milliseconds, name] = *waits_.rbegin();
        reportMilliseconds(state, milliseconds);
        state.counters["median_ms"] = std::next(waits_.begin(), std::ssize(waits_) / 2)->first;
        state.SetLabel(fmt::format("the longest of {}: {}", waits_.size(), name));
    }

private:
    std::multimap<double, std::string> waits_;
};

/// A frame as a display shows it, timed without its wait for the next sixtieth of a second.
void showFrame(Driver& game, FrameTimes& frames) {
    const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(Driver::FRAME_SECONDS);
    frames.addFrame(game);
    std::this_thread::sleep_until(due);
}

/// From the level map's play button, frame by frame as a display shows them: the frame that builds the scene, and the
/// longest of the frames of its fade that follow. The first picture is among those; it waits for what the black frames
/// before it could not send to the graphics driver. The map's textures are dropped on the way, as in play.
void levelBuilding(benchmark::State& state) {
    GameDriver game;
    Waits waits;
    double worstBuilding = 0;
    double worstAfter = 0;
    double totalAfter = 0;
    for (int number = 1; number <= DataManager::totalLevels; ++number) {
        goTo(game, LEVEL_LAYOUT);
        game.draw();
        storePrograms(number, solutionOf(number));
        TransScene::transTo(SCENE_BATTLE);
        FrameTimes building;
        // First the black scene in between comes in, and then the level.
        for (int changes = 0; changes < 2;) {
            const engine::Scene* shown = &game.scene();
            building = {};
            showFrame(game, building);
            changes += &game.scene() != shown ? 1 : 0;
        }
        FrameTimes after;
        while (engine::frameDriver().isChangingScene())
            showFrame(game, after);
        waits.add(fmt::format("level {}", number), building.total() + after.worst());
        worstBuilding = std::max(worstBuilding, building.total());
        worstAfter = std::max(worstAfter, after.worst());
        totalAfter += after.worst();
    }
    waits.report(state);
    state.counters["building_worst_ms"] = worstBuilding;
    state.counters["after_mean_ms"] = totalAfter / DataManager::totalLevels;
    state.counters["after_worst_ms"] = worstAfter;
}

/// The longest frame from the tap until the dialog stands.
void firstOpeningOfDialogs(benchmark::State& state) {
    GameDriver game;
    Waits waits;
    const auto open = [&](const std::string& name, const std::function<void()>& tap) {
        game.draw();
        FrameTimes frames;
        frames.add([&] {
            tap();
            game.draw();
        });
        frames.addFrames(game, OPENING_SECONDS);
        waits.add(name, frames.worst());
    };
    const auto openBy = [&](const std::string& button) { open(button, [&] { game.tap(button); }); };
    const auto closeBy = [&game](std::string_view button) {
        game.tap(button);
        game.wait(OPENING_SECONDS);
    };

    winLevels(DataManager::totalLevels - 1);
    goTo(game, SCENE_OPTIONS);
    openBy("button_switch_lang");

    // As a display shows it, so that the fade can do what it does in play.
    game.setDrawing(true);
    game.setPaced(true);
    enterCampaignLevel(game, EDITING_LEVEL);
    game.setDrawing(false);
    game.setPaced(false);
    openBy("button_info");
    closeBy("button_close");
    openBy("button_tips");
    closeBy("Button_Close");
    open("editor", [&] { selectRobot(game); });
    openBy("button_addcommand");
    open("chip settings", [&] { pickChip(game, numberOf(CommandId::SET_MOVE_MODE)); });

    enterSolvedLevel(game, EDITING_LEVEL);
    playWithLiveView(game);
    while (isBattleOn())
        game.step();
    game.draw();
    FrameTimes frames;
    while (!game.tryFind("panel_container"))
        frames.addFrame(game);
    frames.addFrames(game, OPENING_SECONDS);
    waits.add("result", frames.worst());
    waits.report(state);
}

/// The longest call, a second into the intro.
void firstPlayOfSounds(benchmark::State& state) {
    GameDriver game;
    std::this_thread::sleep_for(std::chrono::seconds(1));
    game.takeSounds();
    Waits waits;
    for (int id = 0; id < SOUND_COUNT; ++id) {
        FrameTimes call;
        call.add([id] { playSound(SoundId{id}); });
        waits.add(game.takeSounds().at(0), call.worst());
    }
    waits.report(state);
}

BENCHMARK(firstFrame)->Apply(timedByHand);
BENCHMARK(levelBuilding)->Apply(timedByHand);
BENCHMARK(firstOpeningOfDialogs)->Apply(timedByHand);
BENCHMARK(firstPlayOfSounds)->Apply(timedByHand);

} // namespace
} // namespace vq::bench
