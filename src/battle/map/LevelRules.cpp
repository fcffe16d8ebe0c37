/*
 * Turns the properties of a map into the rules of its level. Goals go into the caller's record,
 * while bans, the help limit and the user-control flag go into the shared DataManager. The flag is
 * cleared here and set again when robots are spawned, so the rules must be applied before the
 * map's objects are created.
 */
#include "battle/map/LevelRules.h"

#include "core/DataManager.h"
#include "engine/base/Strings.h"
#include "engine/tilemap/Properties.h"
#include "engine/tilemap/TileMapData.h"

#include <fmt/format.h>

namespace vq {

using namespace engine;

namespace {

std::vector<GoalConfig> readGoals(const Properties& properties) {
    std::vector<GoalConfig> goals;
    // Goals are numbered from 1 without gaps: an id of 0 ends the list, so with `goal_2_id` at 0 a
    // `goal_3_id` is not reached.
    for (int number = 1;; ++number) {
        const int id = properties.asInt(fmt::format("goal_{}_id", number));
        if (id == 0)
            break;
        const int param = properties.asInt(fmt::format("goal_{}_param", number));
        goals.push_back(GoalConfig::of(static_cast<GoalType>(id), param));
    }
    return goals;
}

template <class List>
void readBans(const std::string& text, List& bans) {
    bans.clear();
    // Inserting at the end works for sequences and sets alike.
    for (const float number : numberList(text))
        bans.insert(bans.end(), static_cast<typename List::value_type>(saturateToInt(number)));
}

int helpTopicCount(const Properties& properties) {
    const int limit = properties.asInt("max_help_index");
    // A limit below 1 means that the map sets none, and all topics are offered.
    return limit < 1 ? DataManager::getInstance()->helpItemCount : limit;
}

/// How many help topics a campaign level offers.
int helpTopicsOfLevel(int number) {
    const DataManager& data = *DataManager::getInstance();
    const std::optional<TileMapData> map = loadTileMapData(data.levelFolder(campaignLevelKey(number)) + "map.tmx");
    return map ? helpTopicCount(map->properties) : 0;
}

} // namespace

void applyLevelRules(const Properties& properties, LevelDataConfig& record) {
    DataManager& data = *DataManager::getInstance();
    record.goals = readGoals(properties);

    readBans(properties.asString("ban_command"), data.getBannedCommands());
    readBans(properties.asString("ban_condition"), data.getBannedConditions());
    readBans(properties.asString("ban_movemode"), data.getBannedMovemodes());
    // Challenge mode drops the map's own module bans, yet the list is still cleared of those from
    // an earlier level.
    readBans(data.challengeMode ? "" : properties.asString("ban_module"), data.bannedModules);

    data.userControlMap = false;
    data.maxHelpIndex = data.playerLevelMode ? data.helpItemCount : helpTopicCount(properties);
    data.loadHelpTerms();
    // A player who has won a level has done what its help teaches, even where the help progress says otherwise.
    if (!data.playerLevelMode && data.levelsReached > 0)
        data.takeTasksAsDone(helpTopicsOfLevel(data.levelsReached));
}

} // namespace vq
