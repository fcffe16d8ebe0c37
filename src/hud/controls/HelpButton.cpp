/*
 * Draws the eye to the button with looped actions: the button throbs, rings hung on it as children
 * spread and fade behind it, and an arrow may stand below it as a sibling. The button must be in
 * its parent before highlight or removeHighlight is called, since both reach through the parent.
 */
#include "hud/controls/HelpButton.h"

#include "effects/GuideArrow.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

#include <optional>

using namespace engine;

namespace vq {
namespace {

constexpr float ARROW_GAP = 10;

constexpr int RING_COUNT = 3;
constexpr float RING_STAGGER = 0.2f;
constexpr float RING_SCALE = 2;
constexpr float RING_SECONDS = 0.5f;
constexpr float RING_REST = 1;

constexpr float THROB_SCALE = 1.1f;
constexpr float THROB_SECONDS = 0.2f;

} // namespace

bool HelpButton::init(std::function<void()> handler) {
    return HudButton::init("tips", std::move(handler), Family::BATTLE);
}

void HelpButton::highlight(bool withArrow) {
    // Without this, a second call would leave two arrows, six rings and two throbs working on one
    // scale.
    removeHighlight();
    if (withArrow) {
        arrow_ = createGuideArrow({position().x, boundingBox().minY() - ARROW_GAP}, Pointing::UP);
        parent()->addChild(arrow_, z() + 1);
    }
    for (int ring = 0; ring < RING_COUNT; ++ring)
        addRing(RING_STAGGER * ring);
    runAction(act::forever(act::sequence({act::scaleTo(THROB_SECONDS, THROB_SCALE), act::scaleTo(THROB_SECONDS, 1)})));
}

bool HelpButton::hitTest(Vec2 point) const {
    if (HudButton::hitTest(point))
        return true;
    const std::optional<Rect> arrow = arrow_ ? arrow_->shownBounds() : std::nullopt;
    return arrow && arrow->contains(point);
}

Rect HelpButton::reach() const {
    const Size button = contentSize() * std::max(RING_SCALE, THROB_SCALE);
    const Rect around{position() - button.center(), button};
    const float arrowBottom = position().y - contentSize().height / 2 - ARROW_GAP - guideArrowReach();
    return around.united({position().x, arrowBottom, 0, 0});
}

void HelpButton::addRing(float delay) {
    Sprite* ring = Sprite::create(frameImage(Family::BATTLE));
    ring->setPosition(contentSize().center());
    addChild(ring, -1);

    Action* spread = act::together({act::scaleTo(RING_SECONDS, RING_SCALE), act::fadeOut(RING_SECONDS)});
    Action* reset = act::together({act::scaleTo(0, 1), act::fadeIn(0)});
    Action* cycle = act::sequence({act::eased(spread, ease::sineIn), reset, act::delay(RING_REST)});
    // The delay stands outside the loop, so the rings start at 0, 0.2 and 0.4 seconds and keep
    // that spacing through each cycle of 1.5 seconds.
    ring->runAction(act::sequence({act::delay(delay), act::forever(cycle)}));
}

void HelpButton::removeHighlight() {
    // The pointer is cleared as the arrow goes, because hitTest reads it.
    parent()->removeChild(std::exchange(arrow_, nullptr));
    stopAllActions();
    setScale(1);
    removeAllChildren();
}

} // namespace vq
