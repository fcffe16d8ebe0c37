#pragma once

#include "engine/text/TextStyle.h"
#include "engine/widget/Widget.h"

namespace engine {

class Label;
class Sprite;

/// Text of mixed styles, with pictures in its lines, made from markup (engine/widget/Markup.h).
/// `setContentSize({width, 0})` makes it wrap; its height then follows at once.
class RichText : public Widget {
public:
    /// `style` holds wherever the markup says nothing else, and for markup that does not parse.
    static RichText* create(std::string_view markup, const TextStyle& style = {}) {
        return make<RichText>(markup, style);
    }
    bool init(std::string_view markup, const TextStyle& style);

    /// What is shown, without the tags.
    [[nodiscard]] const std::string& text() const;
    void setAlignment(TextAlign align);
    void setLineSpacing(float points);

    [[nodiscard]] Size contentSize() const override;
    void setContentSize(Size area) override;

private:
    Size addPicture(std::string_view file, Size size);
    void placePictures();

    Label* label_ = nullptr;
    std::vector<Sprite*> pictures_;
};

} // namespace engine
