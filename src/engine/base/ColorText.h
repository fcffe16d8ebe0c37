#pragma once

/// Colours as content files write them.

#include "engine/base/Color.h"

#include <optional>
#include <string_view>

namespace engine {

/// Reads "#rgb", "#rrggbb" or "#rrggbbaa"; nothing for any other text.
std::optional<Color4> parseColor(std::string_view text);

} // namespace engine
