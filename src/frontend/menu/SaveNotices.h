#pragma once

#include "engine/base/Event.h"

namespace vq {

/// Shows the saves' notices one after another on whatever screen is up, for as long as the result lives. A notice that
/// leaves with its screen before the player has pressed its button comes back on the next one. One that tells only of
/// what was not saved gives way to the news that it is saved now.
[[nodiscard]] engine::Connection presentSaveNotices();

/// Every way out of the game comes here. What still waits to be written is tried once more; what would still be lost
/// is told first, and the player may stay or quit all the same. The game also quits once it has all been written.
void askToQuit();

} // namespace vq
