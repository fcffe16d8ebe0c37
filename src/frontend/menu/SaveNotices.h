#pragma once

#include "engine/base/Event.h"

namespace vq {

/// Shows the saves' notices one after another on whatever screen is up, for as long as the result lives. A notice that
/// leaves with its screen before the player has pressed its button comes back on the next one.
[[nodiscard]] engine::Connection presentSaveNotices();

} // namespace vq
