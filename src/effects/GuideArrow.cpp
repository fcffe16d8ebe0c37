#include "effects/GuideArrow.h"

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace vq {

using namespace engine;

Node* createGuideArrow(Vec2 tip, Pointing pointing) {
    constexpr float BOB_DISTANCE = 20;
    constexpr float BOB_SECONDS = 0.3f;

    Sprite* arrow = Sprite::create("imgs/unread_label.png");
    arrow->setName("guide_arrow");
    arrow->setAnchor({1, 0.5f});
    arrow->setRotation(static_cast<float>(pointing));
    arrow->setPosition(tip);

    const Vec2 forward = Vec2::fromAngle(-toRadians(arrow->rotation())) * BOB_DISTANCE;
    arrow->runAction(act::forever(act::sequence({act::eased(act::moveBy(BOB_SECONDS, -forward), ease::sineOut),
                                                 act::eased(act::moveBy(BOB_SECONDS, forward), ease::sineIn)})));
    return arrow;
}

} // namespace vq
