/*
 * Turns the parsed list of player levels into configs, in the order of the list. Each entry must
 * pass the key check before a config is made of it, and the reader of the whole list then drops
 * repeated keys and numbers the rest.
 */
#include "core/data/PlayerLevelList.h"

#include "engine/io/Files.h"
#include "engine/io/Json.h"

#include <algorithm>
#include <set>

using namespace engine;

namespace vq {

bool isLevelKey(std::string_view key) {
    // Leaves room in a file name for the endings that a download adds.
    constexpr std::size_t LONGEST = 200;
    constexpr std::string_view RESERVED_ENDINGS[] = {".json", ".zip", ".tmp", ".new"};
    return files::isPlainName(key) && key.size() <= LONGEST &&
           std::ranges::none_of(RESERVED_ENDINGS, [key](std::string_view ending) { return key.ends_with(ending); });
}

std::optional<LevelDataConfig> readPlayerLevel(JsonView entry) {
    std::string key = entry["f"].asString();
    if (!isLevelKey(key))
        return std::nullopt;
    // The presence of "j" alone sets joystick, whatever its value. Times and line counts stay at
    // NO_RECORD here; the player's record comes from another file.
    return LevelDataConfig{.key = std::move(key),
                           .name = entry["n"].asString(),
                           .author = entry["a"].asString(),
                           .version = entry["v"].asInt(),
                           .rating = entry["r"].asInt(),
                           .joystick = entry["j"].exists()};
}

std::vector<LevelDataConfig> readPlayerLevelList(JsonView list) {
    std::vector<LevelDataConfig> levels;
    std::set<std::string> keys;
    for (const JsonView entry : list.items()) {
        std::optional<LevelDataConfig> level = readPlayerLevel(entry);
        if (!level || !keys.insert(level->key).second)
            continue;
        // Counts only the levels kept, so a skipped entry leaves no gap: keys a, a, b give a as 1
        // and b as 2.
        level->number = static_cast<int>(levels.size()) + 1;
        levels.push_back(std::move(*level));
    }
    return levels;
}

} // namespace vq
