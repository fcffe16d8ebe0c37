/*
 * Moves nodes under a single action tag, so a new spring or a jump replaces the motion under way
 * without stopping the node's other actions.
 */
#include "editor/lines/Spring.h"

#include "engine/action/Actions.h"

using namespace engine;

namespace vq {
namespace {

constexpr int SPRING_TAG = 100;
constexpr float SECONDS = 0.6f;
constexpr float PERIOD = 0.6f;

} // namespace

void springTo(Node& node, Vec2 target) {
    node.stopActions(SPRING_TAG);
    if (node.position() != target)
        node.runAction(act::eased(act::moveTo(SECONDS, target), ease::elasticOut(PERIOD)), SPRING_TAG);
}

void jumpTo(Node& node, Vec2 target) {
    node.stopActions(SPRING_TAG);
    node.setPosition(target);
}

void settle(Node& node, Vec2& home, Vec2 target, bool animated) {
    // The exchange stores the new home on every path, even when the running spring is left alone.
    if (std::exchange(home, target) == target && node.hasAction(SPRING_TAG))
        return;
    if (animated && node.isVisible())
        springTo(node, target);
    else
        jumpTo(node, target);
}

} // namespace vq
