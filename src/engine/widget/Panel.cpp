/*
 * Keeps up to two background nodes stretched to the panel's size and cuts what is drawn to its
 * rectangle. A background is made on first use, later calls only restyle it, and both setters and
 * a change of size end in `fitBackground`, so a background made late still gets the current size.
 * Drawing itself is left to the base class, between the push and the pop of a clip.
 */
#include "engine/widget/Panel.h"

#include "engine/render/ColorLayer.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Beneath children of any z that a caller would choose.
constexpr int Z_BACKGROUND_COLOR = -100001;
constexpr int Z_BACKGROUND_IMAGE = -100000;
} // namespace

Panel::Panel() {
    setAnchor({});
}

void Panel::setBackgroundColor(Color4 color) {
    if (!backgroundColor_) {
        backgroundColor_ = ColorLayer::create(color);
        addInnerChild(backgroundColor_, Z_BACKGROUND_COLOR);
    }
    backgroundColor_->setColor(color.rgb());
    backgroundColor_->setOpacity(color.a);
    fitBackground();
}

void Panel::setBackgroundImage(std::string_view path, const Rect& capInsets) {
    if (!backgroundImage_) {
        backgroundImage_ = NineSliceSprite::create();
        backgroundImage_->setAnchor({});
        addInnerChild(backgroundImage_, Z_BACKGROUND_IMAGE);
    }
    backgroundImage_->setImage(path);
    backgroundImage_->setCapInsets(capInsets);
    fitBackground();
}

void Panel::visit(Renderer& renderer, const Transform& parentToWorld) {
    // Decided once, so that the push and the pop stay paired even if drawing changes the flag or
    // the visibility.
    const bool clips = clipping_ && isVisible();
    if (clips)
        renderer.pushClip((parentToWorld * transformToParent()).bounds({{}, contentSize()}));
    Widget::visit(renderer, parentToWorld);
    if (clips)
        renderer.popClip();
}

void Panel::onSizeChanged() {
    fitBackground();
}

void Panel::fitBackground() {
    if (backgroundColor_)
        backgroundColor_->setContentSize(contentSize());
    if (backgroundImage_)
        backgroundImage_->setContentSize(contentSize());
}

} // namespace engine
