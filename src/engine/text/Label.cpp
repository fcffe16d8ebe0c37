#include "engine/text/Label.h"

#include "engine/text/TextMesh.h"

namespace engine {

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
    const Rect around{{-reach, -reach}, text.size + Size{reach, reach} * 2};
    if (tint.a > 0 && renderer.canSee(around, toWorld))
        mesh_->draw(renderer, toWorld, text, {outlineColor_, outlineWidth_}, tint);
}

} // namespace engine
