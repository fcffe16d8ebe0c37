#pragma once

/// A program as the open level lets the player write it. However a program reaches a level (its stored file, another
/// stored program, the clipboard, an old save converted), it keeps only what the level's editor offers.

#include "battle/program/ProgramDocument.h"

namespace vq {

/// Drops what the level does not offer:
/// - a command chip the level bans, or a Move chip whose mode it bans or whose waypoints it does not show; a route
///   keeps its shown waypoints and goes only when none are left (a chip that names no waypoint yet stays);
/// - a line whose condition the level bans or cannot show (a condition on a waypoint it does not show, any condition
///   where lines have none), together with the lines nested under it: they were written to run only when it held;
/// - a nested line, with its own nested lines, where the level keeps every line at the left.
/// Waypoints count only once the map is loaded; before that none is shown.
[[nodiscard]] ProgramDocument fitToLevel(ProgramDocument program);

/// The text of the program as it fits the level: `text` itself when nothing had to go.
[[nodiscard]] std::string fitToLevel(std::string_view text);

} // namespace vq
