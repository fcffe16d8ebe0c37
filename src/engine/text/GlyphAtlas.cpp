/*
 * Packs rasterised glyphs into square textures, in rows called shelves that fill from left to
 * right, and remembers where each glyph went. A full page is followed by a new one; when a fifth
 * would be needed, the pages, the glyphs and the white piece are all forgotten and packing starts
 * over.
 */
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr int PAGE_SIDE = 1024;
constexpr int MAX_PAGES = 4;
/// Clear pixels around each glyph, so that its edge fades out when it is scaled or turned.
constexpr int MARGIN = 1;

} // namespace

const AtlasGlyph& GlyphAtlas::glyph(Font& font, const GlyphRequest& request) {
    const std::pair<RefPtr<Font>, GlyphRequest> key{&font, request};
    if (const auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;
    // Packing may clear the map, so it comes before the insertion. Blank glyphs are stored too,
    // and so are not rasterised again.
    AtlasGlyph packed = pack(font.rasterize(request));
    return glyphs_.emplace(key, std::move(packed)).first->second;
}

const AtlasGlyph& GlyphAtlas::solid() {
    if (!solid_.page) {
        solid_ = pack({Image(2, 2, Color4{})});
        // A single point in the middle keeps the clear margin out of underlines.
        solid_.uv = {solid_.uv.center(), {}};
    }
    return solid_;
}

void GlyphAtlas::clear() {
    *this = {};
}

AtlasGlyph GlyphAtlas::pack(const GlyphBitmap& bitmap) {
    const int width = bitmap.pixels.width() + 2 * MARGIN;
    const int height = bitmap.pixels.height() + 2 * MARGIN;
    if (bitmap.pixels.isEmpty() || std::max(width, height) > PAGE_SIDE)
        return {};

    if (shelfX_ + width > PAGE_SIDE) {
        shelfX_ = 0;
        shelfY_ += std::exchange(shelfHeight_, 0);
    }
    if (!page_ || shelfY_ + height > PAGE_SIDE)
        startPage();
    const int x = std::exchange(shelfX_, shelfX_ + width);
    shelfHeight_ = std::max(shelfHeight_, height);
    page_->write(x + MARGIN, shelfY_ + MARGIN, bitmap.pixels);

    const Size size{float(width), float(height)};
    // The box starts at its lower left corner: with a top of 8 and 10 rows, 8 + 1 - 12 puts it at
    // -3.
    return {page_,
            page_->uvOf({{float(x), float(shelfY_)}, size}),
            {{float(bitmap.left - MARGIN), float(bitmap.top + MARGIN - height)}, size}};
}

void GlyphAtlas::startPage() {
    if (pageCount_ == MAX_PAGES)
        clear();
    ++pageCount_;
    page_ = make<Texture>(PAGE_SIDE, PAGE_SIDE, Size{PAGE_SIDE, PAGE_SIDE});
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

GlyphAtlas& glyphAtlas() {
    static GlyphAtlas atlas;
    return atlas;
}

} // namespace engine
