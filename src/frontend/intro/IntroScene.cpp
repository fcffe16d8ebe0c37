/*
 * Starts the menu music, preloads sounds and, once the entering transition has finished, moves on
 * to the main scene.
 */
#include "frontend/intro/IntroScene.h"

#include "core/scene/TransScene.h"
#include "core/sound/SoundManager.h"

namespace vq {

bool IntroScene::init() {
    SoundManager* sound = SoundManager::getInstance();
    sound->playBackgroundMusic(MUSIC_MENU);
    sound->preloadAll();
    return true;
}

void IntroScene::onEnterTransitionFinished() {
    TransScene::transTo(SCENE_MAIN);
}

} // namespace vq
