#pragma once

#include "core/data/LevelDataConfig.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class JsonView;
}

namespace vq {

/// The name of the list of player levels, in the download folder.
inline constexpr std::string_view PLAYER_LEVEL_LIST_FILE = "list.json";

/// Keys come from a server and become folder names. One must be a plain file name, and none that the lists, packages
/// and unfinished files of the download folder could have.
bool isLevelKey(std::string_view key);

/// One entry of a list; nothing unless it has a level key.
std::optional<LevelDataConfig> readPlayerLevel(engine::JsonView entry);

/// The levels of a list, numbered from 1. Of entries with the same key, the first holds.
std::vector<LevelDataConfig> readPlayerLevelList(engine::JsonView list);

} // namespace vq
