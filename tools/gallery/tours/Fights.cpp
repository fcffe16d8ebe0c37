#include "Gallery.h"
#include "battle/BattleLayer.h"
#include "battle/control/BattleCamera.h"
#include "core/scene/TransScene.h"
#include "effects/RobotDestroy.h"
#include "support/BattleDriver.h"
#include "support/Showcase.h"

#include <fmt/format.h>

namespace vq::gallery {
namespace {

const Tour FIGHTS("fights", [](Gallery& gallery) {
    for (int theme = 1; theme <= THEME_COUNT; ++theme) {
        test::GameDriver& game = gallery.launch();
        test::installLevel(test::showcaseLevel(theme));
        TransScene::transTo(SCENE_BATTLE);
        game.waitForScene();
        BattleLayer& battle = *BattleLayer::_instance;
        battle.startGame();
        game.wait(4.5);
        gallery.shot(fmt::format("fight_theme_{}", theme));

        if (!game.waitUntil([&] { return game.shown<RobotDestroy>(); }, 30))
            continue;
        BattleCamera& camera = battle.camera();
        camera.setViewScale(1.25f);
        camera.panOffset = game.scene().contentSize().center() - game.shown<RobotDestroy>()->position() * 1.25f;
        game.wait(0.25);
        gallery.shot(fmt::format("fight_theme_{}_close", theme));
    }
});

} // namespace
} // namespace vq::gallery
