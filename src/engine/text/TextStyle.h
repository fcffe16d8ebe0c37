#pragma once

/// What a text is made of, and how it is set.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <optional>
#include <string>

namespace engine {

enum class TextAlign { LEFT, CENTER, RIGHT };
enum class VerticalAlign { TOP, CENTER, BOTTOM };

struct TextStyle {
    std::string font; ///< A font file; empty for the fallback font.
    float size = 20;  ///< In points.
    Color4 color;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const TextStyle&) const = default;
};

/// A stretch of UTF-8 text in one style, in which '\n' ends a line; or, with a `box`, room for a picture in the line.
struct TextSpan {
    std::string text;
    TextStyle style;
    std::optional<Size> box;

    bool operator==(const TextSpan&) const = default;
};

/// The room that a text is set in.
struct TextArea {
    Size size; ///< Lines wrap at the width. A side of 0 is as long as the text needs.
    TextAlign align = TextAlign::LEFT;
    VerticalAlign verticalAlign = VerticalAlign::TOP;
    float lineSpacing = 0; ///< Extra points between lines.

    bool operator==(const TextArea&) const = default;
};

} // namespace engine
