#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

/// The quads of a laid-out text, rasterised for the pixels it lands on. Upright text at rest sits exactly on them; text
/// that is growing or shrinking uses the nearest of a few sizes, so that an animation does not flood the atlas.
class TextMesh {
public:
    struct Outline {
        Color4 color;
        float width = 0;
    };

    /// Call it whenever the layout or the outline has changed.
    void invalidate() { scale_ = 0; }

    /// `tint` multiplies every colour.
    void draw(Renderer& renderer, const Transform& toWorld, const TextLayout& layout, const Outline& outline,
              Color4 tint);

private:
    struct Run {
        RefPtr<Texture> page;
        std::size_t count = 0;
    };

    float chooseScale(float shownScale, const TextLayout& layout);
    void build(const TextLayout& layout, const Outline& outline);
    void addGlyph(const PlacedGlyph& glyph, Color4 color, float outlineWidth);
    void addUnderline(const PlacedGlyph& glyph);
    void add(const AtlasGlyph& piece, const Rect& area, Color4 color);

    std::vector<Quad> quads_; ///< In pixels.
    std::vector<Color4> colors_;
    std::vector<Run> runs_;
    std::optional<Color4> tint_;
    float scale_ = 0; ///< The pixels to a point that the quads were made for.
    /// The latest first. Two, because a text may be drawn both on screen and into a small snapshot in every frame.
    std::array<float, 2> lastShownScales_{};
};

} // namespace engine
