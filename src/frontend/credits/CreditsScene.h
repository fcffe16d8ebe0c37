/*
 * Hands out a new scene that holds one freshly made credits layer.
 */
#pragma once

#include "engine/scene/Scene.h"

namespace vq {

/// The credits.
class CreditsScene : public engine::Layer {
public:
    static engine::Scene* createScene() { return engine::Scene::holding(engine::make<CreditsScene>()); }
};

} // namespace vq
