/*
 * Turns a placed text into textured quads, measured in pixels, and draws them in order. Each draw
 * picks a scale, rebuilds the quads only when that differs from the scale they were made for,
 * recolours them only when the tint differs, and maps pixels back to the world. quads_ and colors_
 * run in parallel, and the counts in runs_ add up to their length. Setting scale_ to 0 forces a
 * rebuild, since no drawable scale matches it.
 */
#include "engine/text/TextMesh.h"

namespace engine {
namespace {

constexpr float UNITS_PER_PIXEL = 64;
/// Glyphs are placed, and sized, to this fraction of a pixel.
constexpr float STEPS_PER_PIXEL = 4;
constexpr float SIZES_PER_DOUBLING = 2;
/// Larger text is enlarged from this size.
constexpr float MAX_GLYPH_PIXELS = 320;

constexpr float UNDERLINE_DEPTH = 0.1f;
constexpr float UNDERLINE_THICKNESS = 0.06f;

float roundToStep(float pixels) {
    return std::round(pixels * STEPS_PER_PIXEL) / STEPS_PER_PIXEL;
}

// Multiples of a quarter pixel, or 16 units: 13.3 pixels become 13.25 and then 848, so nearly
// equal sizes ask for the same glyph.
int toUnits(float pixels) {
    return static_cast<int>(roundToStep(pixels) * UNITS_PER_PIXEL);
}

bool isSameScale(float a, float b) {
    return std::abs(a - b) <= b * 1e-4f;
}

Color4 multiply(Color4 a, Color4 b) {
    return {multiplyChannels(a.r, b.r), multiplyChannels(a.g, b.g), multiplyChannels(a.b, b.b),
            multiplyChannels(a.a, b.a)};
}

} // namespace

void TextMesh::draw(Renderer& renderer, const Transform& toWorld, const TextLayout& layout, const Outline& outline,
                    Color4 tint) {
    const float shownScale = std::max(toWorld.xAxis.length(), toWorld.yAxis.length()) * renderer.pixelScale();
    // Zero, subnormal, infinite and NaN scales stop here, before they reach the logarithm, the
    // divisions or the scale history.
    if (!std::isnormal(shownScale))
        return;
    if (const float scale = chooseScale(shownScale, layout); !isSameScale(scale, scale_)) {
        scale_ = scale;
        build(layout, outline);
    }
    // A rebuild has emptied tint_, so new quads get their colours here too. colors_ stays
    // untinted, so that successive tints do not pile up.
    if (std::exchange(tint_, tint) != tint)
        for (std::size_t i = 0; i < quads_.size(); ++i)
            quads_[i].setColor(premultiplied(multiply(colors_[i], tint)));

    Transform pixelsToWorld{toWorld.xAxis / scale_, toWorld.yAxis / scale_, toWorld.origin};
    if (isSameScale(shownScale, scale_) && toWorld.xAxis.y == 0 && toWorld.yAxis.x == 0)
        pixelsToWorld.origin = renderer.snapToPixel(toWorld.origin);

    std::span<const Quad> rest = quads_;
    for (const Run& run : runs_) {
        renderer.drawQuads(rest.first(run.count), {run.page}, pixelsToWorld);
        rest = rest.subspan(run.count);
    }
}

float TextMesh::chooseScale(float shownScale, const TextLayout& layout) {
    // Recorded before the early return, so that draws which keep the old quads count as history
    // too.
    const auto [previous, older] = std::exchange(lastShownScales_, {shownScale, lastShownScales_[0]});
    if (isSameScale(shownScale, scale_))
        return scale_;
    const bool atRest = previous == 0 || isSameScale(shownScale, previous) || isSameScale(shownScale, older);
    // In motion the scale goes up to the next half power of two: 3 gives 4, as does everything
    // from just above 2.83, so those draws share one set of quads.
    float scale =
        atRest ? shownScale : std::exp2(std::ceil(std::log2(shownScale) * SIZES_PER_DOUBLING) / SIZES_PER_DOUBLING);
    // The largest glyph limits the whole text: at 512 points the scale stays at or below 0.625,
    // and the transform in draw enlarges the rest.
    for (const PlacedGlyph& glyph : layout.glyphs)
        scale = std::min(scale, MAX_GLYPH_PIXELS / glyph.size);
    return scale;
}

void TextMesh::build(const TextLayout& layout, const Outline& outline) {
    quads_.clear();
    colors_.clear();
    runs_.clear();
    tint_.reset();
    // All outlines first, or each would bite into the glyph before it.
    if (outline.width > 0)
        for (const PlacedGlyph& glyph : layout.glyphs)
            addGlyph(glyph, outline.color, std::min(outline.width, glyph.size));
    for (const PlacedGlyph& glyph : layout.glyphs) {
        addGlyph(glyph, glyph.color, 0);
        if (glyph.underline)
            addUnderline(glyph);
    }
}

void TextMesh::addGlyph(const PlacedGlyph& glyph, Color4 color, float outlineWidth) {
    // Rounded before the floor, so that the shift stays below a whole pixel: 10.6 gives pen 10 and
    // 32 units of shift, 10.9 gives pen 11 and none. An infinite x would make the difference NaN,
    // which has no defined conversion to int.
    const float x = roundToStep(glyph.pen.x * scale_);
    const Vec2 pen{std::floor(x), std::round(glyph.pen.y * scale_)};
    const GlyphRequest request{.glyph = glyph.glyph,
                               .size = toUnits(std::max(glyph.size * scale_, 1.0f)),
                               .outline = toUnits(outlineWidth * scale_),
                               .shift = std::isfinite(x) ? toUnits(x - pen.x) : 0,
                               .bold = glyph.bold,
                               .italic = glyph.italic};
    const AtlasGlyph& piece = glyphAtlas().glyph(*glyph.font, request);
    add(piece, {pen + piece.box.origin, piece.box.size}, color);
}

void TextMesh::addUnderline(const PlacedGlyph& glyph) {
    const float thickness = std::max(1.0f, std::round(glyph.size * UNDERLINE_THICKNESS * scale_));
    const float top = std::round((glyph.pen.y - glyph.size * UNDERLINE_DEPTH) * scale_);
    // Each end is rounded from its own position, so underlines meet exactly where one glyph's
    // advance ends at the next pen.
    const float left = std::round(glyph.pen.x * scale_);
    const float right = std::round((glyph.pen.x + glyph.advance) * scale_);
    add(glyphAtlas().solid(), {left, top - thickness, right - left, thickness}, glyph.color);
}

void TextMesh::add(const AtlasGlyph& piece, const Rect& area, Color4 color) {
    if (!piece.page)
        return;
    // Only the last run may grow. Joining an earlier run of the same page would change which quads
    // lie on top.
    if (runs_.empty() || runs_.back().page != piece.page)
        runs_.push_back({piece.page});
    ++runs_.back().count;
    quads_.push_back(Quad::of(area, piece.uv));
    colors_.push_back(color);
}

} // namespace engine
