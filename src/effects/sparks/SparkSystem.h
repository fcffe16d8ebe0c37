#pragma once

#include "effects/sparks/Spark.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace vq {

/// One burst of sparks: emitted all at once, they fly, bounce and fade, and then the node removes itself.
/// They stay where they were emitted even if the node moves. This class only simulates; `SparkSystemQuad` draws.
class SparkSystem : public engine::Node {
public:
    static SparkSystem* create(const SparkBurst& burst = {}) { return engine::make<SparkSystem>(burst); }
    bool init(const SparkBurst& burst = {});

    /// Emits every spark from the node's position; does nothing while paused.
    void initSparks();
    void update(float dt) override;
    void updateWithNoTime() { update(0); }

    [[nodiscard]] int getTotalSparks() const { return static_cast<int>(sparks_.size()); }
    /// Not for a system in a batch, whose slots are counted out.
    void setTotalSparks(int total) { sparks_.resize(std::max(total, 0)); }
    [[nodiscard]] const SparkData& sparkData() const { return sparks_; }

    [[nodiscard]] engine::Texture* getTexture() const { return texture_; }
    void setTexture(engine::Texture* texture) { texture_ = texture; }
    [[nodiscard]] engine::BlendMode blendMode() const { return blend_; }
    void setBlendMode(engine::BlendMode blend) { blend_ = blend; }
    [[nodiscard]] bool isBlendAdditive() const { return blend_ == engine::BlendMode::ADDITIVE; }
    void setBlendAdditive(bool additive) {
        blend_ = additive ? engine::BlendMode::ADDITIVE : engine::BlendMode::NORMAL;
    }

protected:
    /// The sparks have changed.
    virtual void postStep() {}

    SparkBurst burst_;
    /// Where the sparks were emitted, in the parent's space.
    engine::Vec2 startPosition_;

private:
    SparkData sparks_;
    engine::RefPtr<engine::Texture> texture_;
    engine::BlendMode blend_ = engine::BlendMode::NORMAL;
};

} // namespace vq
