#pragma once

#include "engine/scene/Scene.h"

namespace vq {

/// The black card that shows the current player level's name for a moment, and then leads to its battle.
class LevelSplashScene : public engine::Layer {
public:
    static engine::Scene* createScene() { return engine::Scene::holding(engine::make<LevelSplashScene>()); }
    bool init();
};

} // namespace vq
