/*
 * Wraps one sprite that starts unsliced, gives its picture's size as the natural size, and
 * stretches it to the widget's size.
 */
#include "engine/widget/ImageView.h"

#include "engine/render/NineSliceSprite.h"

namespace engine {

ImageView::ImageView() : sprite_(NineSliceSprite::create()) {
    sprite_->setAnchor({});
    sprite_->setSliced(false);
    addInnerChild(sprite_, -1);
}

bool ImageView::init(std::string_view path) {
    // An empty path leaves the sprite untouched, and creation still succeeds.
    if (!path.empty())
        loadTexture(path);
    return true;
}

void ImageView::loadTexture(std::string_view path) {
    sprite_->setImage(path);
    onSizeChanged();
}

void ImageView::setSliced(const Rect& capInsets) {
    sprite_->setSliced(true);
    sprite_->setCapInsets(capInsets);
}

Size ImageView::naturalSize() const {
    return sprite_->textureRect().size;
}

void ImageView::onSizeChanged() {
    sprite_->setContentSize(contentSize());
}

} // namespace engine
