#pragma once

#include "engine/scene/Scene.h"

namespace vq {

/// The movie after the last level.
class EndingMovieScene : public engine::Layer {
public:
    static engine::Scene* createScene() { return engine::Scene::holding(engine::make<EndingMovieScene>()); }
};

} // namespace vq
