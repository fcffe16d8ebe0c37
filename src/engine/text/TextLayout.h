#pragma once

#include "engine/text/Font.h"
#include "engine/text/TextStyle.h"

#include <span>
#include <vector>

namespace engine {

struct PlacedGlyph {
    RefPtr<Font> font;
    unsigned glyph = 0;
    Vec2 pen; ///< On the baseline.
    float advance = 0;
    float size = 0;
    Color4 color;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

/// Text broken into lines and placed, in points from the lower left corner of its area. Needs no window.
struct TextLayout {
    /// Font sizes are held within 1 and this.
    static constexpr float MAX_FONT_SIZE = 512;

    static TextLayout of(std::span<const TextSpan> spans, const TextArea& area);

    std::vector<PlacedGlyph> glyphs;
    std::vector<Rect> boxes;
    Size size;     ///< The area, its free sides filled in.
    Size textSize; ///< The lines alone.
    Vec2 end;      ///< The bottom of the last line, after its last character.
    int lineCount = 0;
};

} // namespace engine
