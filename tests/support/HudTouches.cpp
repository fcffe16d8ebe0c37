/*
 * Takes a test into a battle, through its brief and on to its result, by taps and drags on the
 * battle screen. Waits on conditions are followed by a short fixed pause, so that the next touch
 * meets a screen that has stopped moving.
 */
#include "support/HudTouches.h"

#include "battle/BattleLayer.h"
#include "battle/objects/ObjectManager.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "core/scene/TransScene.h"
#include "engine/widget/Slider.h"
#include "support/Solution.h"

#include <stdexcept>

using namespace engine;

namespace vq::test {
namespace {

/// Longer than the editor's slide and the result dialog's opening.
constexpr double SETTLE_SECONDS = 0.3;
constexpr double READING_SECONDS = 0.6;
constexpr int MAX_CAPTIONS = 50;

} // namespace

void enterBattle(Driver& game, Brief brief) {
    DataManager& data = *DataManager::getInstance();
    // These flags are set before the change of scene, so that the battle starts with them.
    data.showMissionBrief = brief == Brief::SHOWN;
    data.editorWasOpen = data.replayRequested = false;
    TransScene::transTo(SCENE_BATTLE);
    game.waitForScene();
}

void enterCampaignLevel(Driver& game, int number, Brief brief) {
    storePrograms(number, {});
    enterBattle(game, brief);
}

void storeProgram(int levelNumber, std::string_view text) {
    storePrograms(levelNumber, {{1, std::string(text)}});
}

int readBrief(Driver& game) {
    const auto isOver = [] { return BattleLayer::_instance->state != BATTLE_BRIEF; };
    // A caption counts once it has been tapped away, and the end is noticed on the pass after:
    // with 3 captions, the fourth pass returns 3. A brief that shows neither a caption nor its end
    // in time leaves the loop and throws.
    for (int captions = 0; captions < MAX_CAPTIONS; ++captions) {
        if (!game.waitUntil([&] { return isOver() || game.tryFind("caption"); }))
            break;
        if (isOver())
            return captions;
        game.wait(READING_SECONDS);
        game.tap("caption");
        game.wait(SETTLE_SECONDS);
    }
    throw std::runtime_error("The brief does not end");
}

Vec2 screenPointOf(const Node& object) {
    // A node's position is given in its parent's space, so the parent converts it; the node must
    // have one.
    return object.parent()->toWorld(object.position());
}

void selectRobot(Driver& game) {
    game.tap(screenPointOf(*ObjectManager::_instance->getRobotByGroup(TEAM_PLAYER)));
    game.wait(SETTLE_SECONDS);
}

void dragSpeedTo(Driver& game, int percent) {
    const Slider& slider = game.find<Slider>("slider_speed");
    const Vec2 ball = slider.ball()->toWorld({});
    // The drag is relative to the present value: on a slider 200 wide that stands at 50, a target
    // of 75 means 50 points to the right.
    const float way = slider.contentSize().width * static_cast<float>(percent - slider.percent()) / 100;
    game.drag(ball, ball + Vec2{way, 0}, 1);
}

void waitForResult(Driver& game, double seconds) {
    if (!game.waitUntil([&] { return game.tryFind("panel_container"); }, seconds))
        throw std::runtime_error("The battle has no result");
    game.wait(SETTLE_SECONDS);
}

} // namespace vq::test
