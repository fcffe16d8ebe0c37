#pragma once

#include "engine/scene/Scene.h"

namespace vq {

/// The name card shown before a player level.
class LevelSplashScene : public engine::Layer {
public:
    static engine::Scene* createScene() { return engine::Scene::holding(engine::make<LevelSplashScene>()); }
};

} // namespace vq
