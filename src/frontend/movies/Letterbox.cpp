#include "frontend/movies/Letterbox.h"

#include "engine/render/DrawNode.h"
#include "engine/scene/FrameDriver.h"

using namespace engine;

namespace vq {
namespace {

/// How far the bars reach beyond the screen, so that a shake uncovers nothing.
constexpr float BLEED = 30;
constexpr float PILLAR_WIDTH = 88;
constexpr float PILLARBOX_LIFT = 34;

/// Centres the frame at this width, and returns its lower edge.
float fit(Node& frame, float width, float lift) {
    frame.scaleToWidth(width);
    const float bottom = (visibleSize().height - frame.contentSize().height * frame.scaleY()) / 2 + lift;
    frame.setPosition({(visibleSize().width - width) / 2, bottom});
    return bottom;
}

/// One bar from beyond the screen's lower left corner to `reach`, and its counterpart from the opposite corner.
Node* createBars(Vec2 reach) {
    const Vec2 outside{-BLEED, -BLEED};
    const Vec2 topRight = visibleSize().at({1, 1});
    DrawNode* bars = DrawNode::create();
    bars->drawSolidRect(outside, reach, ColorF::of(colors::BLACK));
    bars->drawSolidRect(topRight - outside, topRight - reach, ColorF::of(colors::BLACK));
    return bars;
}

} // namespace

Node* letterbox(Node& frame, float overlap) {
    const float bottom = fit(frame, visibleSize().width, 0);
    return createBars({visibleSize().width + BLEED, bottom + overlap});
}

Node* pillarbox(Node& frame) {
    fit(frame, visibleSize().width - 2 * PILLAR_WIDTH, PILLARBOX_LIFT);
    return createBars({PILLAR_WIDTH, visibleSize().height + BLEED});
}

} // namespace vq
