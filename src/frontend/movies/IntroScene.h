#pragma once

#include "frontend/menu/MenuScreen.h"

namespace vq {

/// The first screen: shows the emblem for four seconds, loads the sounds meanwhile, and goes on to the title.
/// It takes no input.
class IntroScene : public MenuScreen {
public:
    static engine::Scene* createScene() { return engine::Scene::holding(engine::make<IntroScene>()); }
    bool init();

private:
    void showBrands();
    void switchScene() { leaveForTitle(); }

    engine::Node* logo_ = nullptr;
    // The healthy-play notice of the Simplified Chinese version, in two shapes.
    engine::Node* wideNotice_ = nullptr;
    engine::Node* narrowNotice_ = nullptr;
};

} // namespace vq
