/*
 * Sizes and places a thumb in proportion to the part of the content in view, and fades the whole
 * bar after a rest. `show` sets the geometry and `wake` the opacity, so an owner calls both when
 * its content moves.
 */
#include "engine/widget/ScrollBar.h"

#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"

namespace engine {

namespace {
constexpr float END_MARGIN = 4;
constexpr float MIN_LENGTH = 24;
constexpr float LINGER_SECONDS = 0.8f;
constexpr float FADE_SECONDS = 0.3f;
} // namespace

ScrollBar::ScrollBar() : thumb_(ColorLayer::create({})) {
    addInnerChild(thumb_, 0);
    setStyle({});
}

void ScrollBar::setStyle(const ScrollBarStyle& style) {
    style_ = style;
    thumb_->setColor(style.color.rgb());
    thumb_->setOpacity(style.color.a);
    stopAllActions();
    setOpacity(style.autoHides ? 0 : 255);
}

void ScrollBar::show(Size view, bool vertical, float offset, float range) {
    thumb_->setVisible(range > 0);
    if (range <= 0)
        return;
    const float side = vertical ? view.height : view.width;
    const float track = side - 2 * END_MARGIN;
    // A view 200 high with a range of 200 has a track of 192 and a thumb of 96; at offset 100 it
    // starts 52 from the top.
    const float length = std::max(MIN_LENGTH, track * side / (side + range));
    const float start = END_MARGIN + (track - length) * offset / range;
    if (vertical) {
        thumb_->setContentSize({style_.width, length});
        // The offset counts from the top but y from the bottom, hence the subtraction.
        thumb_->setPosition({view.width - style_.margin - style_.width, side - start - length});
    } else {
        thumb_->setContentSize({length, style_.width});
        thumb_->setPosition({start, style_.margin});
    }
}

void ScrollBar::wake() {
    if (!style_.autoHides)
        return;
    // An earlier fade still running would go on lowering the opacity set next.
    stopAllActions();
    setOpacity(255);
    runAction(act::sequence({act::delay(LINGER_SECONDS), act::fadeOut(FADE_SECONDS)}));
}

} // namespace engine
