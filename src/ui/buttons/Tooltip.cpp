/*
 * Builds a dark panel sized from its caption, so the caption is created first. The arrow comes
 * last because its place is worked out from the finished panel size.
 */
#include "ui/buttons/Tooltip.h"

#include "core/text/LangManager.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Text.h"

using namespace engine;

namespace vq {
namespace {

constexpr float FONT_SIZE = 24;
constexpr Size PADDING{40, 20};
constexpr Color4 BACKGROUND = Color4::of(colors::BLACK, 210);

} // namespace

bool Tooltip::init(std::string_view text, Vec2 offset) {
    Text* caption = Text::create(text, fontOf(), FONT_SIZE);
    setBackgroundColor(BACKGROUND);
    setContentSize(caption->contentSize() + PADDING);
    setAnchor(ANCHOR_CENTER);
    caption->setPosition(contentSize().center());
    addChild(caption, 0, TAG_TEXT);
    // True only when exactly one component is zero: {0, 30} gives an arrow direction of {0, -1},
    // while {0, 0}, which has no direction, and the diagonal {10, 30} get none.
    if ((offset.x == 0) != (offset.y == 0))
        addArrow(-offset.normalized());
    return true;
}

void Tooltip::addArrow(Vec2 direction) {
    Sprite* arrow = Sprite::create("common/tooltip_arrow.png");
    arrow->setColor(BACKGROUND.rgb());
    arrow->setOpacity(BACKGROUND.a);
    arrow->setAnchor({0, 0.5f});
    arrow->setRotation(-toDegrees(direction.angle()));
    arrow->setPosition(contentSize().at(ANCHOR_CENTER + direction / 2));
    addChild(arrow, 0, TAG_ARROW);
}

} // namespace vq
