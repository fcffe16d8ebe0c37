/*
 * Gives tests a player's saved progress and moves them between the menus. Screen changes go
 * through the router and then wait in waitForScreen, so that a test can touch the new screen as
 * soon as goTo returns.
 */
#include "support/Campaign.h"

#include "core/DataManager.h"
#include "engine/io/Files.h"
#include "engine/scene/FrameDriver.h"

#include <algorithm>
#include <cmath>

namespace vq::test {

void giveConsent() {
    engine::files::write(engine::files::writablePath() + "privacy.flg", "1");
}

// Leaves the last level won as the current one.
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

// Gives up quietly after 50 drags. On a screen 900 wide, a level at x = 1000 needs -550, is
// dragged by the limit of -300, and is measured again.
void bringLevelIntoView(GameDriver& game, int number) {
    const float width = engine::visibleSize().width;
    // Below the levels, where a drag reaches the map rather than a level.
    const engine::Vec2 grip{width / 2, 110};
    for (int drags = 0; drags < 50; ++drags) {
        const float x = Driver::centerOf(game.find(campaignLevelKey(number))).x;
        if (std::abs(x - width / 2) < width / 4)
            return;
        game.drag(grip, grip + engine::Vec2{std::clamp(width / 2 - x, -width / 3, width / 3), 0}, 20);
        game.wait(1);
    }
}

void waitForScreen(GameDriver& game) {
    game.waitForScene();
    game.step();
    game.waitForScene();
}

} // namespace vq::test
