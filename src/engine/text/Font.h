#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Image.h"

#include <compare>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// One way of rasterising a glyph. Lengths are in 1/64 pixel.
struct GlyphRequest {
    unsigned glyph = 0;
    int size = 0;
    int outline = 0; ///< Swells the glyph by this much all round.
    int shift = 0;   ///< To the right, less than a pixel.
    bool bold = false;
    bool italic = false;

    auto operator<=>(const GlyphRequest&) const = default;
};

struct GlyphBitmap {
    Image pixels; ///< Premultiplied white.
    int left = 0; ///< From the pen to the top left pixel, y upward.
    int top = 0;
};

/// A scalable font file, or one face of a collection, named as the file and the face's family:
/// "fonts/cjk.ttc#Noto Sans CJK TC". A file's first face stands for it when the name gives no family.
/// Its measures are fractions of the font size, and so the same in every window.
class Font : public Ref {
public:
    /// Stands in for a missing font, and supplies the glyphs that others lack, until `setFallback` names another.
    static constexpr std::string_view FALLBACK_FILE = "fonts/syht.ttf#Noto Sans CJK SC";
    static constexpr unsigned NO_GLYPH = 0;
    /// How much wider a glyph gets when made bold.
    static constexpr float BOLD_GAIN = 0.04f;

    /// The font of that name, or the fallback for an empty name. A missing or damaged file, or a face that its
    /// collection lacks, is reported and also gives the fallback; null when even that is missing.
    static Font* load(std::string_view name);
    static void clearCache();
    /// Texts laid out from now on borrow their missing glyphs from this font.
    static void setFallback(std::string_view name);

    Font();
    ~Font() override;
    bool init(const std::string& path, std::string_view family = {});

    [[nodiscard]] float ascent() const;
    /// Below the baseline, as a positive number.
    [[nodiscard]] float descent() const;

    [[nodiscard]] unsigned glyphOf(char32_t character) const;
    [[nodiscard]] float advance(unsigned glyph) const;
    [[nodiscard]] float kerning(unsigned left, unsigned right) const;
    /// Where the glyph's ink begins and ends, from its pen; both zero for a blank or damaged glyph.
    struct Ink {
        float left = 0;
        float right = 0;
    };
    [[nodiscard]] Ink inkOf(unsigned glyph) const;

    /// Empty for a blank or damaged glyph.
    [[nodiscard]] GlyphBitmap rasterize(const GlyphRequest& request);

private:
    struct Face;

    std::unique_ptr<Face> face_;
};

} // namespace engine
