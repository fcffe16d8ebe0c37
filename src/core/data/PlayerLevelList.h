#pragma once

#include "core/data/LevelDataConfig.h"

#include <string_view>
#include <vector>

namespace engine {
class JsonView;
}

namespace vq {

/// The name of the list of player levels, in the download folder.
inline constexpr std::string_view PLAYER_LEVEL_LIST_FILE = "list.json";

/// The levels of a list, numbered from 1. An entry is skipped when its key repeats or is not a plain file name:
/// keys come from a server and become folder names.
std::vector<LevelDataConfig> readPlayerLevelList(engine::JsonView list);

} // namespace vq
