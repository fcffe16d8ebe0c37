#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextMesh;
struct TextLayout;

/// A node that shows text, sharp at any window size and scale, anchored at its centre. Its content size is that of the
/// text (or of its text area) and does not depend on the window. The node's colour tints the text colour.
/// A missing font is reported, and the fallback font stands in.
class Label : public Node {
public:
    static Label* create() { return make<Label>(); }
    static Label* create(std::string_view text, std::string_view font, float size) {
        return make<Label>(text, font, size);
    }
    Label();
    ~Label() override;
    bool init() { return true; }
    bool init(std::string_view text, std::string_view font, float size);

    /// With spans, all their text joined.
    [[nodiscard]] const std::string& text() const { return text_; }
    /// Cheap when nothing changes.
    void setText(std::string_view text);
    /// Shows text of mixed styles, in place of the plain text and its style, until the next `setText`.
    void setSpans(std::vector<TextSpan> spans);

    [[nodiscard]] const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    [[nodiscard]] const std::string& font() const { return style_.font; }
    void setFont(std::string_view file);
    [[nodiscard]] float fontSize() const { return style_.size; }
    void setFontSize(float size);
    [[nodiscard]] Color4 textColor() const { return style_.color; }
    void setTextColor(Color4 color);
    void setTextColor(Color3 color) { setTextColor(Color4::of(color)); }

    /// `width` is in points around every glyph; 0 for none. It takes no room in the layout.
    void setOutline(Color4 color, float width);

    [[nodiscard]] const TextArea& textArea() const { return area_; }
    /// Lines wrap at the width; a side of 0 is free. Text that is too tall overflows and is still drawn.
    void setTextArea(Size size);
    void setAlignment(TextAlign align);
    void setVerticalAlignment(VerticalAlign align);
    void setLineSpacing(float points);

    /// How a text was fitted to its room: the scale for the node that shows it, and whether nothing was cut.
    struct Fit {
        float scale = 1;
        bool whole = true;
    };
    /// Fits the plain text into `room`, in points of the node that shows it: at its own size if it can, in as many
    /// lines as the room is tall (one where its height is 0); else scaled down, but never so far that its glyphs come
    /// out smaller than `floor` points; and then cut, with an ellipsis, to what fits. Sets the text and its area; the
    /// caller scales by the result, which keeps one place free to show the whole text where it may be cut.
    Fit fit(Size room, float floor);
    /// The same, scaling the label itself.
    bool fitInto(Size room, float floor);

    [[nodiscard]] Size contentSize() const override;
    /// The room that the lines really take, whatever the text area.
    [[nodiscard]] Size textSize() const;
    [[nodiscard]] int lineCount() const;
    /// Where the spans with a box have landed, in their order, in the label's own space.
    [[nodiscard]] const std::vector<Rect>& boxes() const;
    /// The bottom of the last line just after its last character: where a caret goes.
    [[nodiscard]] Vec2 endOfText() const;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    template <class T, class Value>
    void change(T& member, const Value& value);
    void invalidate();
    const TextLayout& layout() const;

    std::string text_;
    TextStyle style_;
    std::vector<TextSpan> spans_;
    TextArea area_;
    Color4 outlineColor_;
    float outlineWidth_ = 0;

    mutable std::unique_ptr<TextLayout> layout_;
    std::unique_ptr<TextMesh> mesh_;
};

} // namespace engine
