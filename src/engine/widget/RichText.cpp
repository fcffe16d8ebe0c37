/*
 * Turns parsed markup into one label and a sprite for each picture. A picture's run becomes a span
 * with a box of the picture's size, which the label lays out among the text, and the sprite is
 * then centred on that box. Whatever can reflow the text must therefore end in `placePictures`.
 */
#include "engine/widget/RichText.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Markup.h"

namespace engine {

bool RichText::init(std::string_view markup, const TextStyle& style) {
    std::vector<TextSpan> spans;
    for (MarkupRun& run : parseMarkup(markup, style)) {
        spans.push_back({std::move(run.text), std::move(run.style)});
        // Only the text and the style were moved out above, so the image name is still whole here.
        if (!run.image.empty())
            spans.back().box = addPicture(run.image, run.imageSize);
    }
    label_ = Label::create();
    label_->setAnchor({});
    label_->setSpans(std::move(spans));
    addInnerChild(label_, -1);
    placePictures();
    return true;
}

const std::string& RichText::text() const {
    return label_->text();
}

void RichText::setAlignment(TextAlign align) {
    label_->setAlignment(align);
    placePictures();
}

void RichText::setLineSpacing(float points) {
    label_->setLineSpacing(points);
    placePictures();
}

Size RichText::contentSize() const {
    return label_->contentSize();
}

void RichText::setContentSize(Size area) {
    Widget::setContentSize(area);
    label_->setTextArea(area);
    placePictures();
}

Size RichText::addPicture(std::string_view file, Size size) {
    Sprite* picture = Sprite::create(file);
    const Size natural = picture->contentSize();
    // Each side falls back by itself, without keeping proportions: {0, 16} for a 64 by 32 picture
    // gives {64, 16}.
    size = {size.width > 0 ? size.width : natural.width, size.height > 0 ? size.height : natural.height};
    picture->setContentSize(size);
    addInnerChild(picture, -1);
    pictures_.push_back(picture);
    return size;
}

// Pairs sprites and boxes by index, which relies on `init` adding both in the order of the runs.
void RichText::placePictures() {
    for (std::size_t i = 0; i < pictures_.size() && i < label_->boxes().size(); ++i)
        pictures_[i]->setPosition(label_->boxes()[i].center());
}

} // namespace engine
