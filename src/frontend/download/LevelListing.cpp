/*
 * Keeps a table of entries by key beside a vector of keys that holds the order shown; insert()
 * adds to both at once, so they stay in step. The server's list has to go in before the local one,
 * or differing versions go unnoticed, and placeEndLast() belongs after both.
 */
#include "frontend/download/LevelListing.h"

#include "core/data/PlayerLevelList.h"

#include <algorithm>

using namespace engine;

namespace vq {

void LevelListing::addServerList(JsonView list) {
    for (const JsonView element : list.items()) {
        // The limit counts the keys held, so rejected and repeated elements do not use it up.
        if (levelKeys_.size() >= MAX_SERVER_LEVELS)
            return;
        if (std::optional<LevelDataConfig> level = readPlayerLevel(element)) {
            level->isLocal = false;
            insert(*level);
        }
    }
}

void LevelListing::addLocalList(JsonView list, LevelTable& records) {
    for (const JsonView element : list.items()) {
        const std::optional<LevelDataConfig> local = readPlayerLevel(element);
        if (!local)
            continue;
        LevelDataConfig& entry = insert(*local);
        // Compared before the version is overwritten: with 3 on the server and 2 installed, the
        // entry shows 2 and offers an update. A level that only the local list has is compared
        // with itself and is never outdated.
        const bool outdated = entry.version != local->version;
        entry.isLocal = true;
        entry.version = local->version;
        entry.updateAvailable |= outdated;

        if (const auto found = records.find(entry.key); found != records.end()) {
            LevelDataConfig& record = found->second;
            if (outdated)
                record.clearRecord();
            entry.min_time = record.min_time;
            entry.min_chips = record.min_chips;
            entry.beaten = record.beaten;
        }
    }
}

void LevelListing::placeEndLast() {
    // Only two keys move: a, end, b, c becomes a, c, b, end.
    if (const auto end = std::ranges::find(levelKeys_, END_OF_LEVELS); end != levelKeys_.end())
        std::swap(*end, levelKeys_.back());
}

void LevelListing::markInstalled(std::string_view key) {
    if (const auto found = levelEntries_.find(key); found != levelEntries_.end()) {
        found->second.isLocal = true;
        found->second.updateAvailable = false;
    }
}

const LevelDataConfig* LevelListing::find(std::string_view key) const {
    const auto found = levelEntries_.find(key);
    return found != levelEntries_.end() ? &found->second : nullptr;
}

LevelDataConfig& LevelListing::insert(const LevelDataConfig& level) {
    const auto [entry, isNew] = levelEntries_.try_emplace(level.key, level);
    if (isNew)
        levelKeys_.push_back(level.key);
    return entry->second;
}

} // namespace vq
