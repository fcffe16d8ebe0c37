/*
 * Pictures battles: one steered by touch, one whose level is broken, and a fight in each theme.
 * They all go through enter(), which launches a new game and returns once the battle scene is up.
 * The battle does not start by itself there, so the tours that need it running call startGame().
 * BattleLayer::_instance has to be fetched again after each enter().
 */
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

// The level is installed before the change of scene, which opens it. Waiting for the scene matters
// because callers use BattleLayer::_instance straight afterwards.
test::GameDriver& enter(Gallery& gallery, const test::TestLevel& level) {
    test::GameDriver& game = gallery.launch();
    installShownLevel(level);
    TransScene::transTo(SCENE_BATTLE);
    game.waitForScene();
    return game;
}

const Tour DIRECT_CONTROL("direct_control", [](Gallery& gallery) {
    test::TestLevel level({"~~~~~~~~~~~~~~", //
                           "~~~........~~~", //
                           "~............~", //
                           "~..1......2..~", //
                           "~.....~~.....~", //
                           "~~....~~....~~", //
                           "~~~~~~~~~~~~~~", //
                           "~~~~~~~~~~~~~~"});
    level.robot('1', {.sight = 200, .keys = {{"user_control", "1"}}}).robot('2', {.team = 2, .sight = 200});
    test::GameDriver& game = enter(gallery, level);
    BattleLayer::_instance->startGame();
    // Two touches go down and stay down: touch 0 moves 40 to the right and touch 1 moves 80, and
    // the battle runs on for 1.75 seconds with both held.
    game.press({200, 180}, 0);
    game.press({1000, 200}, 1);
    game.moveTo({240, 190}, 0);
    game.moveTo({1080, 195}, 1);
    game.wait(1.75);
    gallery.shot("direct_control");
});

const Tour BROKEN_LEVEL("broken_level", [](Gallery& gallery) {
    // A level of one empty row is meant to cause problems, and takeProblems() collects them from
    // the driver.
    enter(gallery, test::TestLevel({""})).takeProblems();
    gallery.shot("broken_level");
});

const Tour FIGHTS("fights", [](Gallery& gallery) {
    for (int theme = 1; theme <= THEME_COUNT; ++theme) {
        test::GameDriver& game = enter(gallery, test::showcaseLevel(theme));
        BattleLayer& battle = *BattleLayer::_instance;
        battle.startGame();
        game.wait(4.5);
        gallery.shot(fmt::format("fight_theme_{}", theme));

        // If no robot is destroyed within 30 seconds, the theme keeps its wide picture only, and
        // the tour goes on.
        if (!game.waitUntil([&] { return game.shown<RobotDestroy>(); }, 30))
            continue;
        BattleCamera& camera = battle.camera();
        camera.setViewScale(1.25f);
        // Brings the destroyed robot to the middle of the view. With the centre at (640, 360) and
        // the robot at (400, 200), the offset is (640 - 500, 360 - 250), or (140, 110). The factor
        // must equal the view scale set above.
        camera.panOffset = game.scene().contentSize().center() - game.shown<RobotDestroy>()->position() * 1.25f;
        game.wait(0.25);
        gallery.shot(fmt::format("fight_theme_{}_close", theme));
    }
});

} // namespace
} // namespace vq::gallery
