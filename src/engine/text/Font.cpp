/*
 * Loads scalable fonts through FreeType, measures their glyphs in fractions of an em and turns
 * single glyphs into white bitmaps. Loading goes through a cache keyed by the full name, and a
 * name that fails to load gives way to the fallback font. The measuring calls read unscaled font
 * units, so they do not depend on the size that rasterising last set on the face.
 */
#include "engine/text/Font.h"

#include "engine/base/Report.h"
#include "engine/io/Files.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace engine {
namespace {

using GlyphPtr = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

std::map<std::string, RefPtr<Font>, std::less<>>& fonts() {
    static std::map<std::string, RefPtr<Font>, std::less<>> cache;
    return cache;
}

std::string& fallbackName() {
    static std::string name(Font::FALLBACK_FILE);
    return name;
}

/// The least height of a line, in em. Ideographs fill their em, so lines of Chinese set on a font's typographic
/// measures alone would touch.
constexpr float LEAST_LINE = 1.15f;

/// Marks the face of a collection.
constexpr char FACE_MARK = '#';

/// The file of a font's name and the family of its face, which is empty unless the name gives one.
std::pair<std::string_view, std::string_view> splitName(std::string_view name) {
    const std::size_t mark = name.find(FACE_MARK);
    if (mark == std::string_view::npos)
        return {name, {}};
    return {name.substr(0, mark), name.substr(mark + 1)};
}

/// Blending in display values makes light strokes on a dark ground look thinner than they are; this gives it back.
std::uint8_t weighted(std::uint8_t coverage) {
    // The table is filled on the first call. An exponent below 1 lifts the middle and leaves both
    // ends alone: 0 and 255 stay, while 128 becomes about 142.
    static const auto table = [] {
        constexpr float GAMMA = 0.85f;
        std::array<std::uint8_t, 256> values{};
        for (int i = 0; i < 256; ++i)
            values[i] = toChannel(std::pow(float(i) / 255, GAMMA) * 255);
        return values;
    }();
    return table[coverage];
}

/// FreeType replaces a glyph in place when it converts it, and leaves it as it was on failure.
template <class Convert>
bool convert(GlyphPtr& glyph, Convert conversion) {
    // Ownership is given up first because the conversion may free the old glyph; whatever pointer
    // comes back is then owned again, after success and failure alike.
    FT_Glyph raw = glyph.release();
    const FT_Error error = conversion(&raw);
    glyph.reset(raw);
    return error == 0;
}

void applyStyle(FT_Outline& outline, const GlyphRequest& request) {
    if (request.bold) {
        // A size of 1280, which is 20 pixels, gives 51 units, so the outline grows by 51 across
        // and 25 upward.
        const auto gain = static_cast<FT_Pos>(float(request.size) * Font::BOLD_GAIN);
        FT_Outline_EmboldenXY(&outline, gain, gain / 2);
    }
    if (request.italic) {
        constexpr FT_Fixed ONE = 0x10000;
        // Moves each point right by a fifth of its height, so one 640 units up shifts by about 128
        // while the baseline stays put.
        const FT_Matrix slant{ONE, ONE / 5, 0, ONE};
        FT_Outline_Transform(&outline, &slant);
    }
    FT_Outline_Translate(&outline, request.shift, 0);
}

bool swell(FT_Library library, GlyphPtr& glyph, int radius) {
    FT_Stroker raw = nullptr;
    if (FT_Stroker_New(library, &raw) != 0)
        return false;
    const std::unique_ptr<FT_StrokerRec_, decltype(&FT_Stroker_Done)> stroker(raw, FT_Stroker_Done);
    FT_Stroker_Set(raw, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border alone, which gives a larger solid shape and not a hollow line. The
    // last argument lets FreeType destroy the glyph it replaces.
    return convert(glyph, [raw](FT_Glyph* target) { return FT_Glyph_StrokeBorder(target, raw, false, true); });
}

GlyphBitmap toBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    Image pixels(static_cast<int>(source.width), static_cast<int>(source.rows));
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            // Rows lie `pitch` bytes apart, which can be more than the width, so the index must
            // not use the width.
            const std::uint8_t value = weighted(source.buffer[y * source.pitch + x]);
            pixels.at(x, y) = {value, value, value, value};
        }
    return {std::move(pixels), glyph.left, glyph.top};
}

} // namespace

struct Font::Face {
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    FT_Face handle = nullptr; ///< Goes with the library.
    int size = 0;
    float ascent = 0;
    float descent = 0;

    [[nodiscard]] float toEm(FT_Long units) const { return float(units) / float(handle->units_per_EM); }
};

Font* Font::load(std::string_view name) {
    if (name.empty())
        name = fallbackName();
    if (const auto found = fonts().find(name); found != fonts().end())
        return found->second;
    const auto [file, face] = splitName(name);
    if (Font* font = make<Font>(files::resolve(file), face)) {
        fonts().emplace(name, font);
        return font;
    }
    reportProblem(name, "the font is missing or damaged, or has no such face");
    // A failed name is not cached, so a later request tries the file again. The recursion goes one
    // level deep at most, as failure of the fallback itself returns null.
    return name == fallbackName() ? nullptr : load(fallbackName());
}

void Font::clearCache() {
    // Drops the cache's own references. A font held elsewhere, as in the keys of the glyph atlas,
    // lives on, and the next load makes a new object.
    fonts().clear();
}

void Font::setFallback(std::string_view name) {
    fallbackName() = name;
}

Font::Font() : face_(std::make_unique<Face>()) {}

Font::~Font() = default;

bool Font::init(const std::string& path, std::string_view family) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return false;
    face_->library.reset(library);
    for (FT_Long index = 0;; ++index) {
        if (FT_New_Face(library, path.c_str(), index, &face_->handle) != 0)
            return false;
        if (family.empty() || (face_->handle->family_name && face_->handle->family_name == family))
            break;
        const FT_Long faces = face_->handle->num_faces;
        // The handle is nulled as the face is closed. With three faces and no match, index 2 is
        // the last one tried, as 2 + 1 reaches the count.
        FT_Done_Face(std::exchange(face_->handle, nullptr));
        if (index + 1 >= faces)
            return false;
    }
    if (!FT_IS_SCALABLE(face_->handle) || face_->handle->units_per_EM == 0)
        return false;
    // The typographic measures are the design's own; some fonts, the Chinese ones among them, give a far taller line
    // for the other systems' sake.
    const auto* metrics = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_->handle, FT_SFNT_OS2));
    // FreeType sets the version to 0xFFFF when the font has no OS/2 table. Then, or when the
    // typographic ascender is not positive, the face's general measures serve instead.
    const bool typographic = metrics && metrics->version != 0xFFFF && metrics->sTypoAscender > 0;
    face_->ascent = face_->toEm(typographic ? metrics->sTypoAscender : face_->handle->ascender);
    face_->descent = -face_->toEm(typographic ? metrics->sTypoDescender : face_->handle->descender);
    // Splits what is missing evenly: 0.88 and 0.12 make 1.0, so each side gains 0.075. A line
    // already tall enough gains nothing.
    const float gain = std::max(0.0f, LEAST_LINE - face_->ascent - face_->descent) / 2;
    face_->ascent += gain;
    face_->descent += gain;
    return true;
}

float Font::ascent() const {
    return face_->ascent;
}

float Font::descent() const {
    return face_->descent;
}

unsigned Font::glyphOf(char32_t character) const {
    return FT_Get_Char_Index(face_->handle, character);
}

float Font::advance(unsigned glyph) const {
    FT_Fixed units = 0;
    FT_Get_Advance(face_->handle, glyph, FT_LOAD_NO_SCALE, &units);
    return face_->toEm(units);
}

float Font::kerning(unsigned left, unsigned right) const {
    FT_Vector units{};
    FT_Get_Kerning(face_->handle, left, right, FT_KERNING_UNSCALED, &units);
    return face_->toEm(units.x);
}

Font::Ink Font::inkOf(unsigned glyph) const {
    FT_Face face = face_->handle;
    // A glyph without width, such as a space, has no ink. In a font of 1000 units per em, a
    // bearing of 50 and a width of 400 give 0.05 and 0.45.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0 || face->glyph->metrics.width <= 0)
        return {};
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    return {face_->toEm(metrics.horiBearingX), face_->toEm(metrics.horiBearingX + metrics.width)};
}

GlyphBitmap Font::rasterize(const GlyphRequest& request) {
    FT_Face face = face_->handle;
    // The face keeps its size between calls, so it is set only on a change. With no resolution
    // given, FreeType assumes 72 dpi, where a point is a pixel.
    if (std::exchange(face_->size, request.size) != request.size)
        FT_Set_Char_Size(face, 0, request.size, 0, 0);
    // Light hinting fits strokes to the rows of pixels and leaves widths as they were measured.
    if (FT_Load_Glyph(face, request.glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->glyph->outline.n_points == 0)
        return {};
    applyStyle(face->glyph->outline, request);

    GlyphPtr glyph(nullptr, FT_Done_Glyph);
    const auto copy = [face](FT_Glyph* target) { return FT_Get_Glyph(face->glyph, target); };
    const auto render = [](FT_Glyph* target) {
        return FT_Glyph_To_Bitmap(target, FT_RENDER_MODE_NORMAL, nullptr, true);
    };
    // The copy is needed because the next load overwrites the face's own glyph. Swelling comes
    // before rendering, as it works on an outline and not on a bitmap.
    if (!convert(glyph, copy) || (request.outline > 0 && !swell(face_->library.get(), glyph, request.outline)) ||
        !convert(glyph, render))
        return {};
    return toBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph.get()));
}

} // namespace engine
