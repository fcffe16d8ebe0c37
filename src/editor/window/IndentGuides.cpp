/*
 * Draws one vertical rule per allowed indent and a blinking cursor at the current one, all clipped
 * to a world rectangle while being visited. The rules are redrawn on each update, the cursor only
 * when the indent changes.
 */
#include "editor/window/IndentGuides.h"

#include "editor/window/LineList.h"
#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace vq {
namespace {

constexpr ColorF RULE_COLOR{1, 1, 1, 0.3f};
constexpr float CURSOR_WIDTH = 3;
/// Keeps the cursor of indent 0 inside the list.
constexpr float LEFTMOST_CURSOR = 2;
constexpr float BLINK_SECONDS = 0.5f;

} // namespace

bool IndentGuides::init(float height) {
    setName("indent_guides");
    height_ = height;
    indentCursor_ = ColorLayer::create(Color4::of(colors::WHITE), {CURSOR_WIDTH, height});
    addChild(indentCursor_);
    return DrawNode::init();
}

void IndentGuides::visit(Renderer& renderer, const Transform& parentToWorld) {
    renderer.pushClip(clip_);
    DrawNode::visit(renderer, parentToWorld);
    renderer.popClip();
}

void IndentGuides::updateIndentGrid(int indent, int maxIndent) {
    clear();
    for (int step = 1; step <= maxIndent; ++step) {
        const float x = float(step) * LineList::INDENT_WIDTH;
        drawLine({x, 0}, {x, height_}, RULE_COLOR);
    }

    // Updates come in every frame of a drag, and restarting the blink each time would keep the
    // cursor from ever fading. `indent_` starts at -1, so indent 0 is also placed the first time.
    if (std::exchange(indent_, indent) == indent)
        return;
    // Indent 2 gives 97 - 1.5 = 95.5; indent 0 gives 2 - 1.5 = 0.5.
    indentCursor_->setPositionX(std::max(float(indent) * LineList::INDENT_WIDTH, LEFTMOST_CURSOR) - CURSOR_WIDTH / 2);
    indentCursor_->stopAllActions();
    indentCursor_->setOpacity(255);
    indentCursor_->runAction(act::forever(act::sequence({act::fadeOut(BLINK_SECONDS), act::fadeIn(BLINK_SECONDS)})));
}

} // namespace vq
