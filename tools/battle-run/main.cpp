// Plays one level without a window and prints the outcome as one line of JSON.

#include "BattlePlay.h"
#include "battle/objects/ObjectManager.h"
#include "battle/robots/BaseRobot.h"
#include "engine/io/Json.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace vq;

namespace {

// Differs from the EXIT_FAILURE that main() returns for an exception, so that a script can tell a
// level that does not open from other trouble.
constexpr int EXIT_CANNOT_LOAD = 2;
/// The battle clock is a float, and runs true for about this long.
constexpr double LONGEST_BATTLE = 36000;

// The initial values stand for options that are not given. An empty shotFile means that no picture
// is saved.
struct Options {
    std::string levelFolder;
    std::string programsFolder;
    unsigned seed = 1;
    double seconds = 300;
    std::string shotFile;
    bool exact = false;
};

// The app keeps references to the fields, so `options` must outlive the parsing.
// capture_default_str() reads a field at the time of the call, so the defaults must be in place
// before this runs.
void describe(CLI::App& app, Options& options) {
    app.add_option("LEVEL_FOLDER", options.levelFolder, "Holds map.tmx and group_T/robot_I/")->required();
    app.add_option("--programs", options.programsFolder, "The player's programs, as group_1/robot_I/ai_1.json");
    app.add_option("--seed", options.seed, "The same seed gives the same battle")->capture_default_str();
    app.add_option("--seconds", options.seconds, "Battle time after which to stop")
        ->check(CLI::Range(0.0, LONGEST_BATTLE))
        ->capture_default_str();
    app.add_option("--shot", options.shotFile, "Save the last moment as a PNG file");
    app.add_flag("--exact", options.exact, "Print positions and durability unrounded, to compare two builds");
}

// Rounds to 1/perUnit: with 100, 12.346 becomes 1234.6, then 1235, then 12.35. With 10, one
// decimal remains.
double rounded(double value, double perUnit) {
    return std::round(value * perUnit) / perUnit;
}

// Reads the live battle and its robots, so the driver that owns them must still exist. The lambda
// yields a double in both cases, and an exact float widens to it without loss.
std::string outcome(const BattleLayer& battle, const tools::Effort& effort, bool exact) {
    const auto shown = [exact](float value) { return exact ? value : rounded(value, 100); };
    engine::Json json;
    engine::JsonEditor root = json.edit();
    // A battle that ran out of its seconds before it was decided is reported as "running".
    root.set("result", battle.state == BATTLE_WON ? "won" : battle.state == BATTLE_LOST ? "lost" : "running");
    root.set("lose_reason", static_cast<int>(battle.loseReason));
    root.set("time_ms", battle.matchMilliseconds());
    root.set("lines", battle.lineSum);
    root.set("steps", effort.steps);
    root.set("step_us", rounded(effort.time.count() / effort.steps, 10));
    engine::JsonEditor robots = root.member("robots").setEmptyArray();
    for (const BaseRobot* robot : ObjectManager::_instance->robots()) {
        engine::JsonEditor entry = robots.append();
        entry.set("team", robot->team);
        entry.set("index", robot->index);
        entry.set("x", shown(robot->position().x));
        entry.set("y", shown(robot->position().y));
        entry.set("hp", shown(robot->hp));
    }
    return json.text();
}

// The JSON is printed before the picture is saved, so an exception from the screenshot does not
// cost the caller the outcome.
int run(const Options& options) {
    test::BattleDriver game({.seed = options.seed});
    if (!tools::openLevel(game, options.levelFolder, options.programsFolder, "battle-run"))
        return EXIT_CANNOT_LOAD;
    const tools::Effort effort = tools::play(game, options.seconds);
    fmt::print("{}\n", outcome(game.battle(), effort, options.exact));
    if (!options.shotFile.empty())
        game.saveScreenshot(options.shotFile);
    return EXIT_SUCCESS;
}

} // namespace

// The handler belongs to the whole function, so it also catches what building the driver or
// playing the battle throws. Errors in the arguments do not reach it: CLI11_PARSE reports them,
// and `--help`, and returns an exit code of its own.
int main(int argc, char** argv) try {
    CLI::App app("Plays a level without a window and prints the outcome as one line of JSON.", "battle-run");
    Options options;
    describe(app, options);
    CLI11_PARSE(app, argc, argv);
    return run(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "battle-run: {}\n", error.what());
    return EXIT_FAILURE;
}
