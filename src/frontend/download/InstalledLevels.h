#pragma once

#include <string>

namespace vq {

/// Books in a player level whose package has just been unpacked: the local list gets its version on the server, and
/// the player's results on it, which belong to another package, are cleared and saved.
void bookInstalledLevel(const std::string& key);

} // namespace vq
