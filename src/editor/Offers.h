#pragma once

/// What the current map lets the player use.

#include "battle/program/ProgramDocument.h"

namespace vq {

[[nodiscard]] bool isBanned(EditorModule module);
/// Chips and modes that name a waypoint are offered only then.
[[nodiscard]] bool hasVisibleWaypoint();

/// Whether a line may hold this chip only once: every command but the signal.
[[nodiscard]] bool isOncePerLine(const ChipInfo& chip);

/// The ids that the palette offers for a new chip of that category on `line`, in the palette's order.
[[nodiscard]] std::vector<int> getAvailableChips(ChipCategory category, const ProgramLine& line);

} // namespace vq
