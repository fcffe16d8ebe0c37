/*
 * Keeps two sprites stretched to the widget's size and shows one of them according to `selected_`;
 * the off picture alone gives the natural size.
 */
#include "engine/widget/CheckBox.h"

#include "engine/render/Sprite.h"

namespace engine {

CheckBox::CheckBox() : off_(Sprite::create()), on_(Sprite::create()) {
    setTouchEnabled(true);
    for (Sprite* picture : {off_, on_}) {
        picture->setAnchor({});
        addInnerChild(picture, -1);
    }
    setSelected(false);
}

void CheckBox::loadTextures(std::string_view off, std::string_view on) {
    off_->setImage(off);
    on_->setImage(on);
    // Gives both sprites the widget's size again, whether or not that size has changed.
    onSizeChanged();
}

void CheckBox::setSelected(bool selected) {
    selected_ = selected;
    off_->setVisible(!selected);
    on_->setVisible(selected);
}

Size CheckBox::naturalSize() const {
    return off_->textureRect().size;
}

void CheckBox::onSizeChanged() {
    off_->setContentSize(contentSize());
    on_->setContentSize(contentSize());
}

} // namespace engine
