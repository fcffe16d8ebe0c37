#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <map>
#include <utility>

namespace engine {

struct AtlasGlyph {
    RefPtr<Texture> page; ///< Null for a blank glyph.
    Rect uv;
    Rect box; ///< In pixels from the pen.
};

/// The glyphs of all fonts and sizes, rasterised on first use and packed into shared pages. When it has grown too large
/// it starts afresh; a text that holds an old page keeps it alive. Needs a window.
class GlyphAtlas {
public:
    /// Good until the next call.
    const AtlasGlyph& glyph(Font& font, const GlyphRequest& request);
    /// A piece of plain white, for underlines.
    const AtlasGlyph& solid();
    void clear();

private:
    AtlasGlyph pack(const GlyphBitmap& bitmap);
    void startPage();

    std::map<std::pair<RefPtr<Font>, GlyphRequest>, AtlasGlyph> glyphs_;
    AtlasGlyph solid_;
    RefPtr<Texture> page_;
    int pageCount_ = 0;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

GlyphAtlas& glyphAtlas();

} // namespace engine
