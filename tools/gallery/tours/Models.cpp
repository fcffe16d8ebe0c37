/*
 * Lines up robots, buildings and walls on a made-up map and photographs them in each theme, at
 * rest and while flashing from a hit. A fresh launch and a newly installed level go with each
 * theme, and the battle must be started before the pictures. The first theme also gets a picture
 * of the robots breaking up.
 */
#include "Gallery.h"
#include "battle/robots/BaseRobot.h"
#include "core/scene/TransScene.h"
#include "support/BattleDriver.h"
#include "support/Showcase.h"

#include <fmt/format.h>

namespace vq::gallery {
namespace {

using namespace test;

constexpr int WALL_KINDS = 9;

/// Each model for the player and, below it, for the enemy; then the buildings and walls.
TestLevel lineUp(int theme) {
    std::vector<std::string> rows(11, '~' + std::string(18, '.') + '~');
    rows.front() = rows.back() = std::string(20, '~');
    TestLevel level(rows);
    level.theme(theme);
    for (const int team : {1, 2}) {
        const int types[]{SOLDIER, SCOUT, SPIDER, SNIPER, FURY, BASTION, team == 1 ? GREEN_CORE : RED_CORE};
        // The column moves on before each robot is placed, by 3 for a BASTION and 2 otherwise,
        // giving 2, 4, 6, 8, 10, 13 and 15. Team 1 stands in row 2 and team 2 in row 5.
        int column = 0;
        for (const int type : types)
            level.robotAt({column += type == BASTION ? 3 : 2, 3 * team - 1},
                          {.team = team, .type = type, .sight = 0, .keys = {{"angle", "180"}}});
        const MapKeys keys{{"group_id", std::to_string(team)}};
        // Portals land in columns 1 and 3 and repair stations in 5 and 7, which leaves 9 to 17 of
        // row 8 for the nine walls.
        level.objectAt({2 * team - 1, 8}, "portal", keys).objectAt({2 * team + 3, 8}, "repair_station", keys);
    }
    level.robotAt({17, 2}, {.team = 2, .type = TURRET, .sight = 0});
    level.robotAt({17, 5}, {.team = 3, .type = BASTION, .sight = 0});
    for (int kind = 1; kind <= WALL_KINDS; ++kind)
        level.objectAt({8 + kind, 8}, "wall", {{"type", std::to_string(kind)}});
    level.objectAt({9, 9}, "wall", {{"type", "1"}});
    return level;
}

const Tour MODELS("models", [](Gallery& gallery) {
    for (int theme = 1; theme <= THEME_COUNT; ++theme) {
        GameDriver& game = gallery.launch();
        installShownLevel(lineUp(theme));
        TransScene::transTo(SCENE_BATTLE);
        game.waitForScene();
        BattleLayer::_instance->startGame();
        game.wait(1.1);
        gallery.shot(fmt::format("models_theme_{}", theme));
        for (BaseRobot* robot : game.all<BaseRobot>())
            robot->playEffect(Flash::HURT, 0.1f);
        // Taken without a wait, because the flash lasts only 0.1 seconds.
        gallery.shot(fmt::format("models_theme_{}_hurt", theme));
        if (theme > 1)
            continue;

        game.wait(0.2);
        for (BaseRobot* robot : game.all<BaseRobot>())
            robot->dead();
        game.wait(0.15);
        gallery.shot("models_shattering");
    }
});

} // namespace
} // namespace vq::gallery
