#pragma once

#include "effects/sparks/SparkSystemQuad.h"
#include "engine/render/QuadAtlas.h"

namespace vq {

/// Draws the sparks of all its children, which must be `SparkSystemQuad`s, in one call. Each child has a run of slots
/// in the batch's atlas, in drawing order. The atlas grows as needed.
///
/// A child that leaves blanks its run, which stays as a gap; the runs close up once the gaps outnumber the slots in
/// use, so that each slot is moved about once for every slot that has left, from wherever in the row it left.
class SparkBatchNode : public engine::Node {
public:
    static SparkBatchNode* create(std::string_view file, int capacity) {
        return createWithTexture(engine::Texture::load(file), capacity);
    }
    static SparkBatchNode* createWithTexture(engine::Texture* texture, int capacity) {
        return engine::make<SparkBatchNode>(texture, capacity);
    }
    bool init(engine::Texture* texture, int capacity);

    /// Adds a burst and emits it at `position`.
    SparkSystemQuad* emit(const SparkBurst& burst, engine::Vec2 position);

    using Node::addChild;
    /// The first child's blend mode becomes the batch's.
    void addChild(engine::Node* child, int z) override;
    void removeChild(engine::Node* child, engine::CleanUp cleanUp = engine::CleanUp::YES) override;
    void removeChildAtIndex(int index, engine::CleanUp cleanUp = engine::CleanUp::YES);
    void reorderChild(SparkSystemQuad* child, int z);

    void increaseAtlasCapacityTo(int quads) { atlas_.reserve(quads); }
    /// Blanks one slot until its spark next moves.
    void disableSpark(int slot) { atlas_.quads()[slot] = {}; }
    [[nodiscard]] const engine::QuadAtlas& atlas() const { return atlas_; }

    [[nodiscard]] engine::Texture* getTexture() const { return atlas_.texture(); }
    void setTexture(engine::Texture* texture) { atlas_.setTexture(texture); }
    [[nodiscard]] engine::BlendMode blendMode() const { return blend_; }
    void setBlendMode(engine::BlendMode blend) { blend_ = blend; }

    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

private:
    void enlist(SparkSystemQuad* system);
    /// Moves every run down over the gaps before it.
    void closeUp();
    /// Numbers the runs' slots as they lie once closed up.
    void updateAllAtlasIndexes();

    engine::QuadAtlas atlas_;
    std::vector<SparkSystemQuad*> systems_; ///< The children, in the order of their slots.
    std::size_t blankSlots_ = 0;            ///< Slots of the atlas that no child holds.
    engine::BlendMode blend_ = engine::BlendMode::NORMAL;
};

} // namespace vq
