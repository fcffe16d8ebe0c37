/*
 * Keeps a text with its style and area, and builds its layout only when something asks for it.
 * Setters of single values go through one helper, which throws the layout away and marks the mesh
 * stale when the value really changes. Fitting relies on this: it sets areas and shortened texts
 * in turn and measures each one. Drawing uses the same layout and skips a label that is clear or
 * out of sight.
 */
#include "engine/text/Label.h"

#include "engine/base/Strings.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/TextMesh.h"

#include <cassert>

namespace engine {
namespace {

/// Forgives rounding in the sizes that a fitted text is measured by.
constexpr float FIT_TOLERANCE = 0.5f;
/// How much smaller each try at fitting a text makes it.
constexpr float SHRINK_STEP = 0.95f;
constexpr const char* ELLIPSIS = "…";

} // namespace

Label::Label() : mesh_(std::make_unique<TextMesh>()) {
    setAnchor(ANCHOR_CENTER);
}

Label::~Label() = default;

bool Label::init(std::string_view text, std::string_view font, float size) {
    setText(text);
    setFont(font);
    setFontSize(size);
    return true;
}

template <class T, class Value>
void Label::change(T& member, const Value& value) {
    if (member == value)
        return;
    member = value;
    invalidate();
}

void Label::invalidate() {
    layout_.reset();
    mesh_->invalidate();
}

void Label::setText(std::string_view text) {
    // After `setSpans` this step invalidates by itself, even when the new text equals the joined
    // text of the spans.
    change(spans_, std::vector<TextSpan>{});
    change(text_, text);
}

void Label::setSpans(std::vector<TextSpan> spans) {
    spans_ = std::move(spans);
    text_.clear();
    for (const TextSpan& span : spans_)
        text_ += span.text;
    invalidate();
}

void Label::setStyle(const TextStyle& style) {
    change(style_, style);
}

void Label::setFont(std::string_view file) {
    change(style_.font, file);
}

void Label::setFontSize(float size) {
    change(style_.size, size);
}

void Label::setTextColor(Color4 color) {
    change(style_.color, color);
}

void Label::setOutline(Color4 color, float width) {
    change(outlineColor_, color);
    change(outlineWidth_, width);
}

void Label::setTextArea(Size size) {
    change(area_.size, size);
}

void Label::setAlignment(TextAlign align) {
    change(area_.align, align);
}

void Label::setVerticalAlignment(VerticalAlign align) {
    change(area_.verticalAlign, align);
}

void Label::setLineSpacing(float points) {
    change(area_.lineSpacing, points);
}

Label::Fit Label::fit(Size room, float floor) {
    assert(spans_.empty() && "a text of several styles cannot be cut");
    const std::string whole = text_;
    // The scale at which glyphs come down to the floor: 12 over 20 is 0.6. A size already at or
    // under the floor gives 1, so nothing is shrunk.
    const float smallest = style_.size > floor ? floor / style_.size : 1;
    const auto fitsAt = [&](float scale) {
        // The node is scaled afterwards, so the room grows in the label's own points: 100 wide at
        // a scale of 0.5 is 200. One free line is tried before wrapping, and the area tried last
        // stays set.
        const Size inner{room.width / scale, room.height / scale};
        setTextArea({});
        const Size line = contentSize();
        if (line.width <= inner.width + FIT_TOLERANCE &&
            (room.height <= 0 || line.height <= inner.height + FIT_TOLERANCE))
            return true;
        if (room.height <= 0)
            return false;
        setTextArea({inner.width, 0});
        return textSize().width <= inner.width + FIT_TOLERANCE && textSize().height <= inner.height + FIT_TOLERANCE;
    };
    // The scales run 1, 0.95, 0.9025 and so on, and `max` makes the last one exactly the smallest,
    // so that limit is tried too before any cutting.
    for (float scale = 1;; scale = std::max(smallest, scale * SHRINK_STEP)) {
        if (fitsAt(scale))
            return {scale, true};
        if (scale <= smallest)
            break;
    }
    // The longest beginning that fits with the ellipsis, found by halving.
    const std::u32string characters = decodeUtf8(whole);
    const auto cutTo = [&](std::size_t length) {
        std::u32string_view kept = std::u32string_view(characters).substr(0, length);
        while (!kept.empty() && isBlankCharacter(kept.back()))
            kept.remove_suffix(1);
        setText(encodeUtf8(kept) + ELLIPSIS);
    };
    // `fitting` is taken to fit and `tooLong` not to. Of 10 characters, if 6 fit, the tries are 5,
    // 7 and 6. Length 0, the bare ellipsis, is accepted untried.
    std::size_t fitting = 0;
    for (std::size_t tooLong = characters.size(); tooLong - fitting > 1;) {
        const std::size_t middle = (fitting + tooLong) / 2;
        cutTo(middle);
        (fitsAt(smallest) ? fitting : tooLong) = middle;
    }
    // The last try may have been too long, so the text is cut once more, and `fitsAt` is called
    // for the area it leaves set.
    cutTo(fitting);
    fitsAt(smallest);
    return {smallest, false};
}

bool Label::fitInto(Size room, float floor) {
    const Fit fitted = fit(room, floor);
    setScale(fitted.scale);
    return fitted.whole;
}

const TextLayout& Label::layout() const {
    if (!layout_) {
        const TextSpan plain{text_, style_};
        layout_ = std::make_unique<TextLayout>(
            TextLayout::of(spans_.empty() ? std::span(&plain, 1) : std::span(spans_), area_));
    }
    return *layout_;
}

Size Label::contentSize() const {
    return layout().size;
}

Size Label::textSize() const {
    return layout().textSize;
}

int Label::lineCount() const {
    return layout().lineCount;
}

const std::vector<Rect>& Label::boxes() const {
    return layout().boxes;
}

Vec2 Label::endOfText() const {
    return layout().end;
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    const Color4 tint = Color4::of(displayedColor(), displayedOpacity());
    const TextLayout& text = layout();
    // Glyphs reach a little beyond their lines, and lines beyond an area that is too small.
    const float reach = style_.size + outlineWidth_ + std::max(0.0f, text.textSize.height - text.size.height);
    // A size of 20 with an outline of 2 and text 30 taller than its area widens the box by 52 on
    // each side.
    const Rect around{{-reach, -reach}, text.size + Size{reach, reach} * 2};
    if (tint.a > 0 && renderer.canSee(around, toWorld))
        mesh_->draw(renderer, toWorld, text, {outlineColor_, outlineWidth_}, tint);
}

} // namespace engine
