#pragma once

#include "engine/scene/Scene.h"

namespace vq {

/// The first screen: starts the sound and goes on to the title.
class IntroScene : public engine::Layer {
public:
    static engine::Scene* createScene() { return engine::Scene::holding(engine::make<IntroScene>()); }

    bool init();

protected:
    void onEnterTransitionFinished() override;
};

} // namespace vq
