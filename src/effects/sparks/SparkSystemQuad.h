#pragma once

#include "effects/sparks/SparkSystem.h"
#include "engine/render/Quad.h"

namespace vq {

class SparkBatchNode;

/// A burst whose sparks are drawn as quads stretched along their flight, by itself or by the batch that is its parent.
/// The quads are worked out only for a frame that is drawn.
class SparkSystemQuad : public SparkSystem {
public:
    static SparkSystemQuad* create(const SparkBurst& burst = {}) { return engine::make<SparkSystemQuad>(burst); }

    /// Writes one quad for each spark, in the parent's space, if the sparks have moved since the last time.
    void updateSparkQuads(std::span<engine::Quad> quads);

    [[nodiscard]] SparkBatchNode* getBatchNode() const;
    [[nodiscard]] std::string getDescription() const;

    /// The first of this system's slots in its batch's atlas.
    int atlasIndex = 0;

protected:
    void postStep() override { quadsStale_ = true; }
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    [[nodiscard]] engine::Quad quadOf(const Spark& spark) const;

    std::vector<engine::Quad> ownQuads_; ///< Empty in a batch.
    bool quadsStale_ = false;
};

} // namespace vq
