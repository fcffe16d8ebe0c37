/*
 * Makes a sprite that bobs forever by two relative moves, down and back up by the same amount, so
 * it never drifts from its given position.
 */
#include "hud/brief/TapIndicator.h"

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace vq {
namespace {

constexpr Color3 COLOR{240, 240, 240};
constexpr float BOB_DEPTH = 5;
constexpr float BOB_SECONDS = 0.3f;

} // namespace

Node* createTapIndicator(Vec2 position) {
    Sprite* indicator = Sprite::create("imgs/dialogue_indicator.png");
    indicator->setPosition(position);
    indicator->setColor(COLOR);
    // The bob leaves opacity alone, so the caller has to fade the mark in.
    indicator->setOpacity(0);
    indicator->runAction(
        act::forever(act::sequence({act::eased(act::moveBy(BOB_SECONDS, {0, -BOB_DEPTH}), ease::sineIn),
                                    act::eased(act::moveBy(BOB_SECONDS, {0, BOB_DEPTH}), ease::sineOut)})));
    return indicator;
}

} // namespace vq
