/*
 * Builds a sprite anchored at the middle of its right edge, so that position and rotation both act
 * about the tip, and sets it swinging along its own direction.
 */
#include "effects/GuideArrow.h"

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace vq {

using namespace engine;

namespace {

constexpr const char* PICTURE = "imgs/unread_label.png";
constexpr float BOB_DISTANCE = 20;
constexpr float BOB_SECONDS = 0.3f;

} // namespace

float guideArrowReach() {
    return Sprite::create(PICTURE)->contentSize().width + BOB_DISTANCE;
}

float guideArrowBreadth() {
    return Sprite::create(PICTURE)->contentSize().height;
}

Node* createGuideArrow(Vec2 tip, Pointing pointing) {
    Sprite* arrow = Sprite::create(PICTURE);
    arrow->setName("guide_arrow");
    arrow->setAnchor({1, 0.5f});
    arrow->setRotation(static_cast<float>(pointing));
    arrow->setPosition(tip);

    // The sprite turns clockwise while `fromAngle` counts counter-clockwise, hence the minus: DOWN
    // is 90, which gives an angle of -90 and a `forward` of (0, -20).
    const Vec2 forward = Vec2::fromAngle(-toRadians(arrow->rotation())) * BOB_DISTANCE;
    arrow->runAction(act::forever(act::sequence({act::eased(act::moveBy(BOB_SECONDS, -forward), ease::sineOut),
                                                 act::eased(act::moveBy(BOB_SECONDS, forward), ease::sineIn)})));
    return arrow;
}

} // namespace vq
