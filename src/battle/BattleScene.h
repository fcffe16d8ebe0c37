#pragma once

#include "engine/scene/Scene.h"

namespace vq {

/// The screen of a battle: the `BattleLayer` of the current level, and above it the dialogs that cover all of it.
class BattleScene : public engine::Layer {
public:
    static engine::Scene* createScene() { return engine::Scene::holding(engine::make<BattleScene>()); }
    bool init();
};

} // namespace vq
