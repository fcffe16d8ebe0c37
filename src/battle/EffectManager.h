#pragma once

#include "battle/map/Tile.h"
#include "core/Singleton.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <memory>

namespace engine {
class Action;
class Node;
} // namespace engine

namespace vq {

class MapManager;
class TileLights;
struct ShatterBlock;

/// Shows short-lived effects on the current battle's map, and lights its floor. Positions are map points.
/// Without a map every request is dropped.
class EffectManager : public Singleton<EffectManager> {
public:
    /// Damage comes from level files, so the size of a burst needs a bound.
    static constexpr int MAX_SPARKS_PER_BURST = 200;
    /// The `speedVariance` of the sparks of a hit, in points per second.
    static constexpr float HIT_SPARK_SPEED = 800;

    EffectManager();
    ~EffectManager();

    /// Starts afresh on the effect layers of `map`.
    void attach(const MapManager& map);
    /// Lets go of `map`, unless another one has been attached since.
    void detach(const MapManager& map);

    void initTileLightEffect();
    void update(float dt);
    void setPaused(bool paused);

    void addHitEffect(engine::Vec2 position);
    /// Angles are in degrees.
    void addSparkEffect(engine::Vec2 position, int count, float speedVariance, float angle, float angleVariance);
    /// Shows a sprite of the simple-effects sheet until `action` has run.
    void addSimpleEffect(engine::Node* sprite, engine::Action* action);
    /// Shows any node until `action` has run.
    void addNodeEffect(engine::Node* node, engine::Action* action);
    /// Shatters the picture of `node`, which sits at `offset` inside a robot at `position`, and plays a sound.
    void addRobotDestroyEffect(engine::Vec2 position, engine::Node* node, engine::Vec2 offset,
                               const ShatterBlock& block);
    void setStandLight(Tile tile, float level, engine::Color3 color);

private:
    const MapManager* map_ = nullptr;
    std::unique_ptr<TileLights> lights_;
    bool paused_ = false;
};

} // namespace vq
