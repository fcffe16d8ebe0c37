/*
 * Takes a campaign level from its stored solution to a running battle. Callers enter the level
 * first, then start it with the live view, and then step frames for as long as the battle counts
 * as on.
 */
#include "CampaignBattle.h"

#include "battle/BattleLayer.h"
#include "battle/control/PCController.h"
#include "battle/objects/ObjectManager.h"
#include "battle/robots/BaseRobot.h"
#include "hud/BattleUILayer.h"
#include "support/HudTouches.h"
#include "support/Solution.h"

namespace vq::bench {
namespace {

constexpr float LONGEST_BATTLE_SECONDS = 60;
constexpr double SLIDE_SECONDS = 0.5;

} // namespace

void enterSolvedLevel(test::GameDriver& game, int number) {
    // An open editor stores its program on leaving, and must not do so as the next level's.
    game.show(engine::Scene::create());
    // Has to come before the battle is entered, so that the robots find the solution in place.
    test::storePrograms(number, test::solutionOf(number));
    test::enterBattle(game);
    game.draw();
}

void playWithLiveView(test::GameDriver& game) {
    for (BaseRobot* robot : ObjectManager::_instance->robots())
        if (!robot->manualControl)
            BattleUILayer::_instance->onRobotClick(robot);
    game.wait(SLIDE_SECONDS);
    game.draw();
    BattleUILayer::_instance->pauseCallback();
    // The speed is dragged only where no PCController exists.
    if (!PCController::_instance)
        test::dragSpeedTo(game, 100);
}

bool isBattleOn() {
    const BattleLayer& battle = *BattleLayer::_instance;
    // Match time bounds the caller's loop: from 60 on, even an undecided battle ends it.
    return !battle.isOver() && battle.matchTime < LONGEST_BATTLE_SECONDS;
}

} // namespace vq::bench
