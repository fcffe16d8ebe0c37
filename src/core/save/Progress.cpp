// The data store's side of progress.json and player_level_progress.json.

#include "core/DataManager.h"
#include "core/data/PlayerLevelList.h"
#include "core/save/Migration.h"
#include "core/save/SaveFile.h"
#include "engine/io/Files.h"

#include <algorithm>

using namespace engine;

namespace vq {
namespace {

// On disk, 0 stands for no record.

int fromDisk(JsonView best) {
    // A missing or negative number becomes NO_RECORD too, the largest int, so that any real result
    // compares as better.
    return best.asInt() > 0 ? best.asInt() : LevelDataConfig::NO_RECORD;
}

// The reverse of fromDisk(), so that NO_RECORD itself is never stored.
int toDisk(int best) {
    return best == LevelDataConfig::NO_RECORD ? 0 : best;
}

void readRecord(JsonView record, LevelDataConfig& level) {
    level.min_time = fromDisk(record["min_time"]);
    level.min_chips = fromDisk(record["min_chips"]);
    level.beaten = record["beaten"].asInt() > 0;
}

} // namespace

void DataManager::loadCampaign() {
    const SaveFile progressFile(PATH_PROGRESS_FILE);
    // Must be asked before read(), which sets a damaged file aside; afterwards the damage could no
    // longer be seen.
    const bool isDamaged = progressFile.isDamaged();
    const Json stored = progressFile.read();
    upgradeProgressVersion(stored["version"].asString(), isDamaged);

    // Read again, because the upgrade may just have written the file.
    const Json file = progressFile.read();
    for (int number = 1; number <= totalLevels; ++number) {
        const std::string key = campaignLevelKey(number);
        LevelDataConfig& level = levelConfigs[key] = {.key = key, .number = number};
        // The campaign is won in order, so the first gap ends it.
        const JsonView record = file["progress"][key];
        // With records for levels 1, 2 and 4, level 3 leaves levelsReached at 2, and 4 is ignored
        // because 2 is not 3. A record of zeros, such as the upgrade writes for inserted levels,
        // still closes a gap without marking a win. This relies on levelsReached starting at 0.
        if (record.exists() && levelsReached == number - 1) {
            readRecord(record, level);
            levelsReached = number;
        }
    }
}

void DataManager::loadPlayerLevels() {
    const std::string listPath = getPath(PATH_DOWNLOADED_LEVELS).append(PLAYER_LEVEL_LIST_FILE);
    const std::string text = saving::read(listPath).value_or("");
    // A missing list is normal before any download, so only something that exists at the path is
    // set aside.
    if (!isLaidOut(SaveLayout::LEVEL_LIST, text) && !files::resolve(listPath).empty())
        saving::setAside(SaveKind::LEVEL_LIST, listPath);
    const Json list = Json::parse(text);
    const Json file = SaveFile(PATH_PLAYER_LEVEL_PROGRESS_FILE).read();
    for (LevelDataConfig& level : readPlayerLevelList(list.root())) {
        // A level without a record gets NO_RECORD in both measures and counts as not beaten.
        readRecord(file["progress"][level.key], level);
        playerLevelConfigs.emplace(level.key, level);
    }
}

void DataManager::saveCurrentLevelProgress(int milliseconds, int lineCount) {
    LevelDataConfig* level = currentLevel();
    if (!level)
        return;
    // The maximum keeps a replay of an earlier level from lowering the progress. Player levels do
    // not count towards it.
    if (!playerLevelMode)
        levelsReached = std::max(levelsReached, level->number);
    level->beaten = true;
    // Each measure is kept by itself, so the two may come from different wins: 900 ms with 5
    // lines, then 1200 ms with 3, leaves 900 and 3. A first win always beats NO_RECORD.
    level->min_time = std::min(level->min_time, milliseconds);
    level->min_chips = std::min(level->min_chips, lineCount);
    saveLevelProgressToFile(currentLevelKey);
}

// The current mode decides which file is written, so the key has to belong to that mode.
void DataManager::saveLevelProgressToFile(std::string_view key) {
    const LevelDataConfig* level = findLevel(key);
    if (!level)
        return;
    SaveFile(playerLevelMode ? PATH_PLAYER_LEVEL_PROGRESS_FILE : PATH_PROGRESS_FILE).update([&](JsonEditor root) {
        // Has to be asked before member("progress") below adds the object.
        const bool isFirstRecord = !root.view()["progress"].isObject();
        JsonEditor record = root.member("progress").member(key);
        record.set("min_time", toDisk(level->min_time));
        record.set("min_chips", toDisk(level->min_chips));
        record.set("beaten", level->beaten ? 1 : 0);
        // Without a version, upgradeProgressVersion() would not take a progress.json begun here
        // for one in today's layout.
        if (isFirstRecord)
            root.set("version", PROGRESS_VERSION);
    });
}

} // namespace vq
