/*
 * Passes a text widget's settings and queries on to one inner label, which holds the string, font
 * and colour. A size that is set goes to both the widget and the label's text area, while the size
 * reported is the label's own.
 */
#include "engine/widget/Text.h"

#include "engine/text/Label.h"

namespace engine {

Text::Text() : label_(Label::create()) {
    label_->setAnchor({});
    addInnerChild(label_, -1);
}

bool Text::init(std::string_view text, std::string_view font, float size) {
    return label_->init(text, font, size);
}

const std::string& Text::text() const {
    return label_->text();
}

void Text::setText(std::string_view text) {
    label_->setText(text);
}

void Text::setFont(std::string_view file) {
    label_->setFont(file);
}

float Text::fontSize() const {
    return label_->fontSize();
}

void Text::setFontSize(float size) {
    label_->setFontSize(size);
}

void Text::setTextColor(Color4 color) {
    label_->setTextColor(color);
}

void Text::setAlignment(TextAlign align) {
    label_->setAlignment(align);
}

bool Text::fitInto(Size room, float floor) {
    const Label::Fit fitted = label_->fit(room, floor);
    // The base version only records the area that the label has after the fit; the override would
    // also hand it back to the label.
    Widget::setContentSize(label_->textArea().size);
    setScale(fitted.scale);
    return fitted.whole;
}

Size Text::contentSize() const {
    return label_->contentSize();
}

void Text::setContentSize(Size area) {
    Widget::setContentSize(area);
    label_->setTextArea(area);
}

} // namespace engine
