#include "core/data/PlayerLevelList.h"

#include "engine/io/Files.h"
#include "engine/io/Json.h"

#include <set>

using namespace engine;

namespace vq {

std::vector<LevelDataConfig> readPlayerLevelList(JsonView list) {
    std::vector<LevelDataConfig> levels;
    std::set<std::string> keys;
    for (const JsonView entry : list.items()) {
        const std::string key = entry["f"].asString();
        if (!files::isPlainName(key) || !keys.insert(key).second)
            continue;
        levels.push_back({.key = key,
                          .name = entry["n"].asString(),
                          .author = entry["a"].asString(),
                          .number = static_cast<int>(levels.size()) + 1,
                          .version = entry["v"].asInt(),
                          .rating = entry["r"].asInt(),
                          .joystick = entry["j"].exists()});
    }
    return levels;
}

} // namespace vq
