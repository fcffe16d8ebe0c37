#pragma once

#include "effects/ShatterBlock.h"
#include "engine/scene/Node.h"

namespace engine {
class SpriteBatch;
}

namespace vq {

/// A robot's end: its picture, captured once, bursts into squares that fly up row by row from the top, under a flash.
/// The effect removes itself when the last piece is gone.
class RobotDestroy : public engine::Node {
public:
    /// The side of the captured picture, in points; the effect's origin is its centre.
    static constexpr float PICTURE_SIZE = 256;

    /// Captures `node` as if it stood at `offset` from the effect's origin. Null for a grid without cells.
    static RobotDestroy* create(engine::Node* node, engine::Vec2 offset, const ShatterBlock& block) {
        return engine::make<RobotDestroy>(node, offset, block);
    }
    bool init(engine::Node* node, engine::Vec2 offset, const ShatterBlock& block);

    void update(float dt) override;
    /// Holds all the pieces too.
    void setPaused(bool paused) override;

private:
    void capture(engine::Node& node, engine::Vec2 offset);
    /// Returns the longest delay.
    float addPieces();
    void addPiece(engine::GridPoint cell, float delay);
    void addFlashBar();
    void addFrame();

    ShatterBlock block_;
    engine::Size cellSize_;
    engine::SpriteBatch* pieceBatch_ = nullptr;
    float lifetime_ = 0;
    float elapsed_ = 0;
};

} // namespace vq
