// The frames while the largest level package that the limits admit arrives and is unpacked.

#include "FrameTimes.h"
#include "engine/io/ZipWriter.h"
#include "frontend/download/LevelPackage.h"
#include "frontend/download/WaitingOverlay.h"
#include "frontend/players/PlayerLevelButton.h"
#include "support/HttpServer.h"
#include "support/PlayerLevelTouches.h"
#include "support/TestLevel.h"

#include <fmt/core.h>

#include <chrono>
#include <random>

namespace vq::bench {
namespace {

using namespace test;

/// As many entries and bytes as a package may have, in text that packs to about a quarter.
std::string largestPackage(const std::string& key) {
    const TestLevel level = TestLevel({"#####", "#1..#", "#####"}).robot('1').goal(GoalType::HOLD_FOR_TIME, 1);
    std::vector<engine::ZipEntry> entries{{key + "/map.tmx", level.tmx()}, {key + "/info.json", "{}"}};
    const std::size_t fillers = LevelPackage::MAX_ENTRIES - entries.size();
    const std::size_t fillerBytes = (LevelPackage::MAX_UNPACKED_BYTES - (1 << 16)) / fillers;
    std::mt19937 random(1);
    for (std::size_t index = 0; index < fillers; ++index) {
        std::string text(fillerBytes, 'a');
        for (char& letter : text)
            letter = static_cast<char>('a' + random() % 4);
        entries.push_back({fmt::format("{}/filler/{}.txt", key, index), std::move(text)});
    }
    return engine::zipOf(entries);
}

/// From the tap on the level until its dialog stands without the waiting overlay.
void largestPackageInstall(benchmark::State& state) {
    HttpServer server;
    const std::string package = largestPackage("big");
    server.serve("/level/big.zip", package);
    server.serve("/level/list.json", R"([{"f":"big","n":"Big","a":"A","v":1,"r":1}])");
    GameDriver game{{.language = "ch", .serverUrl = server.url()}};
    openBrowser(game);
    game.tap(tileOf(game, "big"));
    FrameTimes frames;
    int count = 0;
    const auto start = std::chrono::steady_clock::now();
    for (; game.shown<WaitingOverlay>(); ++count)
        frames.addFrame(game);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    reportMilliseconds(state, frames.worst());
    state.counters["frames"] = count;
    state.counters["total_s"] = seconds;
    state.counters["package_MB"] = double(package.size()) / (1 << 20);
}

} // namespace

BENCHMARK(largestPackageInstall)->Apply(timedByHand);

} // namespace vq::bench
