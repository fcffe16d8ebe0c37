#pragma once

#include "core/data/LevelDataConfig.h"

#include <string>

namespace vq {

/// The name, author, rating and direct control of an installed level, as its own information file has them.
LevelDataConfig readOwnInfo(const std::string& key);

/// Books in a player level whose package has just been unpacked: the local list gets its version on the server, and
/// the player's results on it, which belong to another package, are cleared and saved.
void bookInstalledLevel(const std::string& key);

} // namespace vq
