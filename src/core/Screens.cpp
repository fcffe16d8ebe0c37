/*
 * Ties the core layer to the concrete scenes, widgets and menus above it, so that callers of these
 * functions need none of their headers. The launch registers the widget classes before it creates
 * the first screen; later screens are made from a scene id.
 */
#include "core/Screens.h"

#include "battle/BattleScene.h"
#include "engine/widget/Layout.h"
#include "frontend/main/MainScene.h"
#include "frontend/map/LevelButton.h"
#include "frontend/menu/SaveNotices.h"
#include "frontend/movies/CreditsScene.h"
#include "frontend/movies/EndingMovieScene.h"
#include "frontend/movies/IntroScene.h"
#include "frontend/movies/OpeningMovieScene.h"
#include "frontend/options/OptionsScene.h"
#include "frontend/players/LevelSplashScene.h"
#include "frontend/players/PlayerLevelButton.h"
#include "frontend/players/PlayerLevelScene.h"
#include "ui/buttons/ButtonDataPiece.h"
#include "ui/buttons/PCButton.h"

namespace vq {

void registerWidgetClasses() {
    engine::registerWidgetClass<PCButton>("PCButton");
    engine::registerWidgetClass<PlayerLevelButton>("PlayerLevelButton");
    engine::registerWidgetClass<ButtonDataPiece>("ButtonDataPiece");
    engine::registerWidgetClass<LevelButton>("LevelButton");
}

// Both layouts are static and outlive the application object, so a second launch in the same
// process would otherwise start from the values that the first one left.
engine::Scene* createFirstScreen() {
    MainScene::init_layout = START_LAYOUT;
    MainScene::current_layout = NO_LAYOUT;
    return IntroScene::createScene();
}

engine::Connection showSaveNotices() {
    return presentSaveNotices();
}

void requestQuit() {
    askToQuit();
}

engine::Scene* createScreen(SceneId id) {
    switch (id) {
    case SCENE_BATTLE: return BattleScene::createScene();
    case SCENE_OPTIONS: return OptionsScene::createScene();
    case SCENE_LEVEL_SPLASH: return LevelSplashScene::createScene();
    case SCENE_CREDITS: return CreditsScene::createScene();
    case SCENE_OPENING_MOVIE: return OpeningMovieScene::createScene();
    case SCENE_ENDING_MOVIE: return EndingMovieScene::createScene();
    case SCENE_PLAYER_LEVELS: return PlayerLevelScene::createScene();
    // Also takes any id without a case above, so a new scene id leads to the main scene until it
    // gets its own line.
    default: return MainScene::createScene();
    }
}

} // namespace vq
