#pragma once

/// Converts the saves of the edition that had 25 levels and kept its records in user.json.

#include <string_view>

namespace vq {

/// The "version" of a progress file in today's layout.
inline constexpr std::string_view PROGRESS_VERSION = "1.2.23";

/// Writes progress.json from user.json and renumbers the player's programs, unless `version` (that of progress.json)
/// says that this has been done. user.json stays as it is. What the player has won or written since an attempt that
/// could not finish is kept: the better record of the two, and the newer program. `progressWasDamaged` tells that a
/// progress file of today's layout was found damaged (and set aside), so that the programs beside it are renumbered
/// already.
void upgradeProgressVersion(std::string_view version, bool progressWasDamaged = false);

/// Copies the player's programs of one campaign level over those of another. False when a copy failed.
bool moveAIFolder(std::string_view oldKey, std::string_view newKey);

} // namespace vq
