#pragma once

#include "frontend/menu/MenuScreen.h"

namespace engine {
class ScrollView;
}

namespace vq {

/// Rolls the credits of the current language once. The back button and the back key lead to the title.
class CreditsScene : public MenuScreen {
public:
    /// Points a second.
    static constexpr float ROLL_SPEED = 80;

    static engine::Scene* createScene() { return engine::Scene::holding(engine::make<CreditsScene>()); }
    bool init();

private:
    void addFacets();
    void addDust();
    void addEdgeShades();
    static void roll(engine::ScrollView& view);
    void onButtonBackClick();
};

} // namespace vq
