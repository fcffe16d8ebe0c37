#include "support/Campaign.h"

#include "core/DataManager.h"
#include "engine/io/Files.h"

namespace vq::test {

void giveConsent() {
    engine::files::write(engine::files::writablePath() + "privacy.flg", "1");
}

void winLevels(int count, int milliseconds, int lineCount) {
    DataManager* data = DataManager::getInstance();
    for (int number = 1; number <= count; ++number) {
        data->currentLevelKey = campaignLevelKey(number);
        data->saveCurrentLevelProgress(milliseconds, lineCount);
    }
}

void goTo(GameDriver& game, SceneId scene) {
    TransScene::transTo(scene);
    waitForScreen(game);
}

void goTo(GameDriver& game, MainSceneLayout layout) {
    giveConsent();
    MainScene::init_layout = layout;
    goTo(game, SCENE_MAIN);
}

void waitForScreen(GameDriver& game) {
    game.waitForScene();
    game.step();
    game.waitForScene();
}

} // namespace vq::test
