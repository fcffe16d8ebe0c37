#pragma once

/// Reads the markup of rich text: `font` (face, size, color), `b`, `i`, `u`, `br` and `img` (src, width, height).
/// It may come from a downloaded level, so its length, depth and sizes are bounded, and the files that it names must
/// be plain relative paths.

#include "engine/text/TextStyle.h"

#include <string_view>
#include <vector>

namespace engine {

struct MarkupRun {
    std::string text;
    TextStyle style;
    std::string image; ///< A picture file in place of text.
    Size imageSize;    ///< A side of 0 follows from the picture.
};

/// Markup that does not parse gives one run of its own characters in the `base` style. Unknown tags only lend their
/// text.
std::vector<MarkupRun> parseMarkup(std::string_view markup, const TextStyle& base);

} // namespace engine
