/*
 * Centres the current level's title on the layer and moves on to the battle after a fixed wait.
 */
#include "frontend/players/LevelSplashScene.h"

#include "core/scene/TransScene.h"
#include "core/text/LangManager.h"
#include "engine/action/Actions.h"
#include "frontend/menu/LevelTitle.h"

using namespace engine;

namespace vq {
namespace {

constexpr float NAMED_SECONDS = 2;
constexpr float NAMELESS_SECONDS = 1;

} // namespace

bool LevelSplashScene::init() {
    const std::string name = currentLevelName();
    Node* title = createLevelTitle(name, LangManager::getInstance()->universalFont());
    title->setPosition(contentSize().center());
    addChild(title);
    // Without a name there is nothing to read, so the wait is 1 second and not 2.
    runAction(act::after(name.empty() ? NAMELESS_SECONDS : NAMED_SECONDS, [] { TransScene::transTo(SCENE_BATTLE); }));
    return true;
}

} // namespace vq
