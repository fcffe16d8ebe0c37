/*
 * Installs and opens a level on the caller's driver, then plays its battle while counting and
 * timing the steps. play() starts whatever battle the driver holds, so it must follow an
 * openLevel() on the same driver that returned true.
 */
#include "BattlePlay.h"

#include "engine/scene/FrameDriver.h"

#include <fmt/format.h>

#include <filesystem>

namespace vq::tools {

bool openLevel(test::BattleDriver& game, const std::string& levelFolder, const std::string& programsFolder,
               const std::string& tool) {
    try {
        test::installLevel(levelFolder, programsFolder);
    } catch (const std::filesystem::filesystem_error& error) {
        fmt::print(stderr, "{}: {}: {}\n", tool, error.path1().string(), error.code().message());
        return false;
    }
    if (!game.open().isLoaded()) {
        fmt::print(stderr, "{}: {}: the level cannot be loaded\n", tool, levelFolder);
        return false;
    }
    return true;
}

Effort play(test::BattleDriver& game, double seconds) {
    Effort effort;
    // The connection has to live until finish() returns, and it refers to the local effort.
    // Counting begins before start(), the clock only after it, so the time leaves out what start()
    // costs.
    const engine::Connection counter = engine::EVENT_STEP.listen([&](float) { ++effort.steps; });
    game.start();
    const auto begin = std::chrono::steady_clock::now();
    game.finish(seconds);
    effort.time = std::chrono::steady_clock::now() - begin;
    return effort;
}

} // namespace vq::tools
