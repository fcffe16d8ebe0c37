/*
 * Derives opacity from the distance to the nearer side of the screen, with a wider margin on wide
 * screens.
 */
#include "frontend/menu/EdgeFade.h"

#include "core/DataManager.h"
#include "engine/scene/FrameDriver.h"

using namespace engine;

namespace vq {
namespace {

constexpr float FADE_WIDTH = 250;
constexpr float WIDE_SCREEN_DEAD_ZONE = 120;
constexpr float WIDE_SCREEN_INSET = 88;

} // namespace

float sideInset() {
    return DataManager::getInstance()->wideScreen ? WIDE_SCREEN_INSET : 0;
}

float fadedSideWidth() {
    return FADE_WIDTH + (DataManager::getInstance()->wideScreen ? WIDE_SCREEN_DEAD_ZONE : 0);
}

std::uint8_t edgeOpacity(float x, float width, bool wideScreen) {
    // At x 245 on a wide screen of 1000 points, 245 - 120 leaves 125, half of the fade width, so
    // the opacity is 127. Past the edge the value is negative and is clamped to 0.
    const float inward = std::min(x, width - x) - (wideScreen ? WIDE_SCREEN_DEAD_ZONE : 0);
    return static_cast<std::uint8_t>(std::clamp(inward / FADE_WIDTH, 0.0f, 1.0f) * 255);
}

void fadeAtEdges(Node& node) {
    const float x = node.parent()->toWorld(node.position()).x;
    node.setOpacity(edgeOpacity(x, visibleSize().width, DataManager::getInstance()->wideScreen));
}

} // namespace vq
