#pragma once

#include "engine/scene/Scene.h"

namespace vq {

/// The title screen and the level map.
class MainScene : public engine::Layer {
public:
    static engine::Scene* createScene() { return engine::Scene::holding(engine::make<MainScene>()); }
};

} // namespace vq
