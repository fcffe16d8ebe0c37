// The save files, which a disk, an editor or an older version may have left in any state.

#include "core/DataManager.h"
#include "engine/io/Files.h"
#include "fuzz/Target.h"

using namespace engine;

namespace vq::fuzz {
namespace {

constexpr const char* FILES[] = {"settings.json", "progress.json", "player_level_progress.json",
                                 "user.json",     "help.json",     "download_levels/list.json"};

/// Calls every writer once.
void saveEverything(DataManager& data) {
    data.currentLevelKey = "level_1";
    data.saveCurrentLevelProgress(4321, 2);
    data.markUsedChips();
    data.saveOptions();
    data.setPreviousLevelId(2);
    data.setHelpItemRead(1);
    data.setTaskDone(TASK_ADD_LINE);
    data.setHelpIndex(1);
}

/// An input holds the files one after the other, with a line break after each.
std::vector<std::string> honestSaves() {
    saveEverything(*DataManager::getInstance());
    std::string joined;
    for (const char* name : FILES)
        joined += files::read(files::writablePath() + name).value_or("{}") + '\n';
    return {joined, "{}\n{}\n{}\n"
                    R"({"progress":{"level_3":{"min_time":900,"min_chips":2,"beaten":1}}})"};
}

const Target SAVES("saves", honestSaves, [](test::BattleDriver& game, std::string_view input) {
    for (const std::string& name : files::list(game.dataFolder()))
        files::remove(game.dataFolder() + name);
    for (const char* name : FILES) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        plant(game.dataFolder() + name, input.substr(0, end));
        input.remove_prefix(std::min(end + 1, input.size()));
    }

    DataManager::destroyInstance();
    saveEverything(*DataManager::getInstance());
    DataManager::destroyInstance();
    require(DataManager::getInstance()->findLevel("level_1")->beaten, "a win is kept, whatever the files held before");
});

} // namespace
} // namespace vq::fuzz
