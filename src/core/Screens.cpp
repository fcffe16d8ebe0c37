#include "core/Screens.h"

#include "frontend/credits/CreditsScene.h"
#include "frontend/intro/IntroScene.h"
#include "frontend/main/MainScene.h"
#include "frontend/movies/EndingMovieScene.h"
#include "frontend/movies/OpeningMovieScene.h"
#include "frontend/options/OptionsScene.h"
#include "frontend/playerlevels/PlayerLevelScene.h"
#include "frontend/start/LevelSplashScene.h"

namespace vq {

void registerWidgetClasses() {}

engine::Scene* createFirstScreen() {
    return IntroScene::createScene();
}

engine::Scene* createScreen(SceneId id) {
    switch (id) {
    case SCENE_OPTIONS: return OptionsScene::createScene();
    case SCENE_LEVEL_SPLASH: return LevelSplashScene::createScene();
    case SCENE_CREDITS: return CreditsScene::createScene();
    case SCENE_OPENING_MOVIE: return OpeningMovieScene::createScene();
    case SCENE_ENDING_MOVIE: return EndingMovieScene::createScene();
    case SCENE_PLAYER_LEVELS: return PlayerLevelScene::createScene();
    default: return MainScene::createScene();
    }
}

} // namespace vq
