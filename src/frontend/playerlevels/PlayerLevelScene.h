#pragma once

#include "engine/scene/Scene.h"

namespace vq {

/// The browser of player-made levels.
class PlayerLevelScene : public engine::Layer {
public:
    static engine::Scene* createScene() { return engine::Scene::holding(engine::make<PlayerLevelScene>()); }
};

} // namespace vq
