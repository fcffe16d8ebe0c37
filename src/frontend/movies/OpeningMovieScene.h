#pragma once

#include "engine/scene/Scene.h"

namespace vq {

/// The movie before the first level.
class OpeningMovieScene : public engine::Layer {
public:
    static engine::Scene* createScene() { return engine::Scene::holding(engine::make<OpeningMovieScene>()); }
};

} // namespace vq
