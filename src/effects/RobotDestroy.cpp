/*
 * Renders a node into a square texture, cuts that into cells and sends them up and out at
 * staggered times. The order in `init` matters: `capture` makes the batch that `addPieces` fills,
 * and `addPieces` yields the longest delay, from which the lifetime follows. `update` counts up to
 * that lifetime and then takes the effect out of its parent.
 */
#include "effects/RobotDestroy.h"

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"

namespace vq {

using namespace engine;

namespace {

enum { FRAME_Z, PIECES_Z, FLASH_BAR_Z };

constexpr Vec2 PICTURE_CENTRE{RobotDestroy::PICTURE_SIZE / 2, RobotDestroy::PICTURE_SIZE / 2};
/// Seconds from the top row's start to the bottom row's, and from the last piece's start to the effect's end.
constexpr float SWEEP_SECONDS = 0.5f;
constexpr float TAIL_SECONDS = 0.3f;

Action* delayed(float seconds, Action* action) {
    return act::sequence({act::delay(seconds), action});
}

Action* rise() {
    return act::moveBy(0.2f, {0, 200});
}

} // namespace

bool RobotDestroy::init(Node* node, Vec2 offset, const ShatterBlock& block) {
    // Checked first, because the cell size is divided by both grid counts.
    if (!node || block.grid.x <= 0 || block.grid.y <= 0)
        return false;
    block_ = block;
    cellSize_ = {PICTURE_SIZE / block.grid.x, PICTURE_SIZE / block.grid.y};
    capture(*node, offset);
    // A piece needs 0.2 s after its delay, so the tail lets the last one vanish before the effect
    // goes.
    lifetime_ = addPieces() + TAIL_SECONDS;
    addFlashBar();
    addFrame();
    scheduleUpdate();
    return true;
}

void RobotDestroy::capture(Node& node, Vec2 offset) {
    RenderTexture* picture = RenderTexture::create({PICTURE_SIZE, PICTURE_SIZE});
    // Subtracting the node's own position makes the result independent of where it stands in its
    // parent.
    picture->capture(node, Transform::of(PICTURE_CENTRE + offset - node.position()));
    // One white cell lets the pieces and their lights share a texture, and so a draw call.
    picture->paint([this](Renderer& renderer) { renderer.fillRect({{}, cellSize_}, Color4::of(colors::WHITE), {}); });
    pieceBatch_ = SpriteBatch::create(picture->texture());
    addChild(pieceBatch_, PIECES_Z);
}

float RobotDestroy::addPieces() {
    // For rows 3 to 12 the step is 0.5 / 10 = 0.05 s. Row 12 starts at about 0 and row 3 at about
    // 0.45, each shifted by up to one step either way. The lower bound of 1 keeps an empty block
    // from dividing by zero.
    const float step = SWEEP_SECONDS / std::max(block_.last.y - block_.first.y + 1, 1);
    float longest = 0;
    for (int row = block_.first.y; row <= block_.last.y; ++row) {
        for (int column = block_.first.x; column <= block_.last.x; ++column) {
            const float delay = (block_.last.y - row + plainRandom().signedUnit()) * step;
            longest = std::max(longest, delay);
            addPiece({column, row}, delay);
        }
    }
    return longest;
}

void RobotDestroy::addPiece(GridPoint cell, float delay) {
    const auto addCell = [&](Vec2 corner) {
        Sprite* sprite = Sprite::create(pieceBatch_->texture(), {corner, cellSize_});
        // From the cell's centre in the picture to a place about the effect's origin: of 21
        // columns, column 10 lands at 10.5 * 256 / 21 - 128 = 0.
        sprite->setPosition(cellSize_.at({cell.x + 0.5f, cell.y + 0.5f}) - PICTURE_CENTRE);
        pieceBatch_->addChild(sprite);
        return sprite;
    };

    // The capture is stored bottom-up, so a half turn stands each cell upright, mirrored.
    Sprite* piece = addCell({(block_.grid.x - 1 - cell.x) * cellSize_.width, cell.y * cellSize_.height});
    piece->setRotation(180);
    // The left, right and bottom edges of the block fade where they are, without a light; the top
    // row rises like the inside.
    if (cell.x == block_.first.x || cell.x == block_.last.x || cell.y == block_.first.y) {
        piece->runAction(delayed(delay, act::fadeOut(0.1f)));
        return;
    }
    piece->runAction(delayed(delay, act::together({rise(), delayed(0.1f, act::fadeOut(0.1f))})));

    // Cut from the white cell. It appears over the rising piece in 0.1 s, then shrinks to a third
    // and is gone at 0.2 s, together with the piece.
    Sprite* light = addCell({0, 0});
    light->setOpacity(0);
    light->runAction(delayed(delay, act::together({rise(), delayed(0.1f, act::scaleTo(0.1f, 0.33f)), act::fadeIn(0.1f),
                                                   delayed(0.15f, act::fadeOut(0.05f))})));
}

void RobotDestroy::addFlashBar() {
    Sprite* bar = Sprite::create("effects/robot_destroy_light.png");
    bar->setAnchor({0.5f, 0});
    bar->setPosition({0, block_.first.y * cellSize_.height - PICTURE_CENTRE.y});
    bar->scaleToWidth((block_.last.x - block_.first.x + 1) * cellSize_.width);
    bar->setScaleY(1);
    bar->setOpacity(0);
    addChild(bar, FLASH_BAR_Z);
    // The bar has narrowed to nothing after 0.4 s, before its fade ends at 0.6 s.
    bar->runAction(
        act::together({act::sequence({act::fadeIn(0.1f), act::fadeOut(0.5f)}), delayed(0.1f, act::scaleTo(0.3f, 0, 1)),
                       delayed(0.1f, act::tintTo(0.2f, colors::RED))}));
}

void RobotDestroy::addFrame() {
    Sprite* frame = Sprite::create("effects/robot_destroy_frame.png");
    frame->setScale(0);
    addChild(frame, FRAME_Z);
    frame->runAction(
        act::together({act::eased(act::scaleTo(0.3f, 2), ease::sineOut), delayed(0.15f, act::fadeOut(0.15f))}));
}

void RobotDestroy::update(float dt) {
    elapsed_ += dt;
    // Removal can end the node's life, so it must stay the last step here.
    if (elapsed_ > lifetime_)
        removeFromParent();
}

void RobotDestroy::setPaused(bool paused) {
    Node::setPaused(paused);
    // The pieces hang one level down, under the batch, so both levels are walked.
    for (const Node* holder : std::initializer_list<const Node*>{this, pieceBatch_})
        for (Node* child : holder->children())
            child->setPaused(paused);
}

} // namespace vq
