#pragma once

#include "engine/text/TextStyle.h"
#include "engine/widget/Widget.h"

namespace engine {

class Label;

/// Plain text as a widget. Its size is that of the text; a size of its own is the area that the text wraps in, and a
/// side of 0 stays as long as the text needs.
class Text : public Widget {
public:
    static Text* create() { return make<Text>(); }
    static Text* create(std::string_view text, std::string_view font, float size) {
        return make<Text>(text, font, size);
    }
    Text();
    bool init() { return true; }
    bool init(std::string_view text, std::string_view font, float size);

    [[nodiscard]] const std::string& text() const;
    void setText(std::string_view text);
    void setFont(std::string_view file);
    [[nodiscard]] float fontSize() const;
    void setFontSize(float size);
    void setTextColor(Color4 color);
    void setTextColor(Color3 color) { setTextColor(Color4::of(color)); }
    void setAlignment(TextAlign align);

    /// Fits the text into `room` as `Label::fit` does, scaling this widget; whether nothing was cut.
    bool fitInto(Size room, float floor);

    /// For the rarer settings: outline, line spacing, vertical alignment.
    [[nodiscard]] Label* label() const { return label_; }

    [[nodiscard]] Size contentSize() const override;
    void setContentSize(Size area) override;

private:
    Label* label_;
};

} // namespace engine
