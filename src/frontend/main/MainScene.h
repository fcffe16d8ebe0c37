#pragma once

#include "engine/scene/Scene.h"

namespace vq {

enum MainSceneLayout : int { NO_LAYOUT = 0, START_LAYOUT = 1, LEVEL_LAYOUT = 2 };

/// The title screen and the level map.
class MainScene : public engine::Layer {
public:
    static inline MainSceneLayout init_layout = START_LAYOUT;

    static engine::Scene* createScene() { return engine::Scene::holding(engine::make<MainScene>()); }
};

} // namespace vq
