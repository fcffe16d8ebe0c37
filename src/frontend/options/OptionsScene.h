#pragma once

#include "engine/scene/Scene.h"

namespace vq {

/// The options screen.
class OptionsScene : public engine::Layer {
public:
    static engine::Scene* createScene() { return engine::Scene::holding(engine::make<OptionsScene>()); }
};

} // namespace vq
