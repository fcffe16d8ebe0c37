// The tables, the construction and the reset. Each save file's reader and writers have a file of their own in save/.

#include "core/DataManager.h"

#include "core/save/Saving.h"
#include "engine/io/Json.h"

#include <fmt/core.h>

using namespace engine;

namespace vq {
namespace {

constexpr int BULLET_KINDS = 21;

constexpr RobotConfig ROBOTS[] = {
    {21, 19, TextId{206}}, {22, 20, TextId{207}}, {34, 32, TextId{208}}, {35, 33, TextId{209}}, {36, 34, TextId{210}},
    {37, 35, TextId{211}}, {38, 36, TextId{212}}, {39, 37, TextId{213}}, {40, 38, TextId{214}},
};

// Keyed by configId, so if two rows shared one, the later would replace the earlier.
std::map<int, RobotConfig> robotTable() {
    std::map<int, RobotConfig> table;
    for (const RobotConfig& robot : ROBOTS)
        table[robot.configId] = robot;
    return table;
}

// A name's position is its bullet id, so the ids must run from 0 without gaps; the last is 20,
// bullet_20.png.
std::vector<std::string> bulletTable() {
    std::vector<std::string> names;
    for (int id = 0; id < BULLET_KINDS; ++id)
        names.push_back(fmt::format("bullet_{}.png", id));
    return names;
}

std::map<int, EmojiGrid> loadEmojiGrids() {
    const Json file = Json::load("ui/als_emoji.json");
    return readEmojiGrids(file.root());
}

} // namespace

// Members are initialised in the order the class declares them, so emojiGrids must stay declared
// before maxEmojiId, which is worked out from it.
DataManager::DataManager()
    : robotConfigs(robotTable()), bulletNames(bulletTable()), emojiGrids(loadEmojiGrids()),
      maxEmojiId(highestOrdinaryEmojiId(emojiGrids)) {
    loadSettings();
    loadCampaign();
    loadUsedChips();
    loadHelpProgress();
    loadPlayerLevels();
}

LevelDataConfig* DataManager::findLevel(std::string_view key) {
    LevelTable& levels = playerLevelMode ? playerLevelConfigs : levelConfigs;
    const auto found = levels.find(key);
    return found != levels.end() ? &found->second : nullptr;
}

std::string DataManager::levelFolder(std::string_view key) const {
    return fmt::format("{}{}/", getPath(playerLevelMode ? PATH_DOWNLOADED_LEVELS : PATH_CAMPAIGN_LEVELS), key);
}

// The set itself is emptied, so switching challenge mode off again does not bring the bans back.
const std::set<EditorModule>& DataManager::getBannedModules() {
    if (challengeMode)
        bannedModules.clear();
    return bannedModules;
}

// The saves are read only on construction, so deleting the files is not enough: the fields are
// reset too. Most are assigned directly, since their setters would write the deleted files anew.
void DataManager::resetGame() {
    for (const PathId id : {PATH_USER_FILE, PATH_HELP_FILE, PATH_CAMPAIGN_PROGRAMS, PATH_PLAYER_LEVEL_PROGRAMS,
                            PATH_UNDO_STACK, PATH_PROGRESS_FILE, PATH_PLAYER_LEVEL_PROGRESS_FILE})
        saving::remove(getPath(id));
    // Otherwise the text of a damaged program would still be given after its file is gone.
    setAsideTexts_.clear();
    setChallengeMode(false);

    helpIndex = 0;
    readHelpCount = 0;
    // Keeps the length and marks each topic unread.
    readHelpItems.assign(readHelpItems.size(), false);
    doneTasks.clear();

    usedConditions.clear();
    usedCommands.clear();
    usedMoveModes.clear();
    usedAttackModes.clear();
    waypointEndOpUsed = false;

    levelsReached = 0;
    // Both tables are cleared whichever mode is on; the levels stay listed and lose only their
    // records.
    for (LevelTable* levels : {&levelConfigs, &playerLevelConfigs})
        for (auto& [key, level] : *levels)
            level.clearRecord();
}

} // namespace vq
