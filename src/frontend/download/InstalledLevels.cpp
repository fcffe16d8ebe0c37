/*
 * Enters a freshly unpacked level in the local JSON list and clears the player's results on it.
 * The version comes from the stored server list, while name, author, rating and joystick come from
 * the level's own information, looked up through LangManager. The list is settled first; only then
 * are the results cleared and saved.
 */
#include "frontend/download/InstalledLevels.h"

#include "core/DataManager.h"
#include "core/data/PlayerLevelList.h"
#include "core/save/Saving.h"
#include "core/text/LangManager.h"
#include "engine/base/Strings.h"
#include "engine/io/Json.h"
#include "frontend/download/ForeignText.h"
#include "frontend/download/LevelServer.h"

using namespace engine;

namespace vq {
namespace {

/// Of a level that was fetched by its code and is on no list.
constexpr int UNLISTED_VERSION = 1;
constexpr int DEFAULT_RATING = 1;

JsonView findEntry(JsonView list, std::string_view key) {
    for (const JsonView entry : list.items())
        if (entry["f"].asString() == key)
            return entry;
    return {};
}

int serverVersion(std::string_view key) {
    const Json list = Json::load(downloadPath(SERVER_LIST_FILE));
    const JsonView entry = findEntry(list.root(), key);
    return entry.exists() ? entry["v"].asInt() : UNLISTED_VERSION;
}

std::string ownInfo(std::string_view key, std::string_view field) {
    return LangManager::getInstance()->getLevelInfoName(key, field);
}

void describe(JsonEditor entry, const std::string& key, int version) {
    const LevelDataConfig level = readOwnInfo(key);
    entry.set("f", key);
    entry.set("n", level.name);
    entry.set("v", version);
    entry.set("a", level.author);
    entry.set("r", level.rating);
    // The "j" field is written only for a level whose information names a joystick, so its absence
    // means there is none.
    if (level.joystick)
        entry.set("j", leadingInt(ownInfo(key, "joystick")));
}

void enterInLocalList(const std::string& key, int version) {
    const std::string path = downloadPath(PLAYER_LEVEL_LIST_FILE);
    const Json before = Json::parse(saving::read(path).value_or(""));
    const JsonView known = findEntry(before.root(), key);
    // An entry that has no "v" at all counts as outdated and is given one below. Only a matching
    // version spares the rewrite of the file.
    if (known["v"].exists() && known["v"].asInt() == version)
        return;

    // The list is rebuilt entry by entry. Each one is copied whole, so fields that describe() does
    // not write survive, and only the version of the matching entry changes.
    Json after;
    JsonEditor list = after.edit().setEmptyArray();
    for (const JsonView entry : before.root().items()) {
        JsonEditor copy = list.append();
        copy.set(entry);
        if (entry["f"].asString() == key)
            copy.set("v", version);
    }
    if (!known.exists())
        describe(list.append(), key, version);
    saving::write(SaveKind::LEVEL_LIST, path, after.text());
}

} // namespace

LevelDataConfig readOwnInfo(const std::string& key) {
    return {.name = shownName(ownInfo(key, "name")),
            .author = shownName(ownInfo(key, "author")),
            .rating = leadingInt(ownInfo(key, "rating"), DEFAULT_RATING),
            .joystick = !ownInfo(key, "joystick").empty()};
}

void bookInstalledLevel(const std::string& key) {
    enterInLocalList(key, serverVersion(key));

    DataManager* data = DataManager::getInstance();
    // try_emplace leaves a config that is already there as it is and adds a bare one for a new
    // key, so there is always a record to clear and save.
    data->playerLevelConfigs.try_emplace(key, LevelDataConfig{.key = key}).first->second.clearRecord();
    data->saveLevelProgressToFile(key);
}

} // namespace vq
