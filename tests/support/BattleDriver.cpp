/*
 * Puts a test level in place as the game's current player level and plays battles of it frame by
 * frame. Installing rewrites the level's entry and folders in the shared DataManager; open() then
 * builds the battle scene from them, start() begins the fight and finish() steps it to a result.
 * The battle and its robots are looked up through the game's own singletons, so a lookup needs a
 * battle on show.
 */
#include "support/BattleDriver.h"

#include "battle/BattleScene.h"
#include "battle/objects/ObjectManager.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "engine/base/Random.h"
#include "engine/io/Files.h"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

using namespace engine;

namespace vq::test {
namespace {

// One fixed key, so a newly installed level takes the place of the last.
constexpr const char* LEVEL_KEY = "level";

struct LevelPlace {
    std::string files;
    std::string programs;
};

/// Makes the current level one without files and without a record.
LevelPlace beginLevel() {
    DataManager& data = *DataManager::getInstance();
    data.playerLevelMode = true;
    data.currentLevelKey = LEVEL_KEY;
    data.playerLevelConfigs[LEVEL_KEY] = {.key = LEVEL_KEY, .name = "Level", .number = 1};
    LevelPlace place{data.levelFolder(LEVEL_KEY), getPath(PATH_PLAYER_LEVEL_PROGRAMS) + LEVEL_KEY + "/"};
    for (const std::string& folder : {place.files, place.programs}) {
        // Emptied first, so that nothing of an earlier level stays behind; the recursive copy in
        // installLevel would also throw on a file that already exists.
        files::remove(folder);
        files::createFolders(folder);
    }
    return place;
}

} // namespace

void installLevel(const TestLevel& level) {
    const LevelPlace place = beginLevel();
    level.write(place.files, place.programs);
}

void installLevel(const std::string& levelFolder, const std::string& programsFolder) {
    const LevelPlace place = beginLevel();
    std::filesystem::copy(levelFolder, place.files, std::filesystem::copy_options::recursive);
    if (!programsFolder.empty())
        std::filesystem::copy(programsFolder, place.programs, std::filesystem::copy_options::recursive);
}

BattleDriver::BattleDriver(const DriverOptions& options) : GameDriver(options), seed_(options.seed) {}

BattleDriver::BattleDriver(const TestLevel& level, const DriverOptions& options) : BattleDriver(options) {
    load(level);
}

BattleLayer& BattleDriver::load(const TestLevel& level) {
    // An open editor stores its program on leaving, and must not do so over the new level's.
    show(Scene::create());
    installLevel(level);
    return open();
}

BattleLayer& BattleDriver::open() {
    // The old scene leaves before the seed is set, so that random numbers it draws on the way out
    // cannot shift the new battle's.
    show(Scene::create());
    fixRandomSeed(seed_);
    show(BattleScene::createScene());
    step();
    return battle();
}

void BattleDriver::start() {
    fixRandomSeed(seed_);
    battle().startGame();
}

BattleState BattleDriver::finish(double seconds) {
    const BattleLayer& layer = battle();
    // matchTime counts from the battle's start: finish(30) followed by finish(60) runs 30 seconds
    // more, not 60. The time before the match runs has no limit, and a battle still being edited
    // returns at once.
    while (layer.state == BATTLE_STARTING || (layer.state == BATTLE_RUNNING && layer.matchTime < seconds))
        step();
    return layer.state;
}

BattleLayer& BattleDriver::battle() const {
    if (!BattleLayer::_instance)
        throw std::runtime_error("no battle is on show");
    return *BattleLayer::_instance;
}

BaseRobot* BattleDriver::tryRobot(int team, int index) const {
    for (BaseRobot* robot : ObjectManager::_instance->robots())
        if (robot->team == team && robot->index == index)
            return robot;
    return nullptr;
}

BaseRobot& BattleDriver::robot(int team, int index) const {
    BaseRobot* found = tryRobot(team, index);
    if (!found)
        throw std::runtime_error(fmt::format("robot {} of team {} is not on the map", index, team));
    return *found;
}

} // namespace vq::test
