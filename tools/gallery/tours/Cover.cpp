/*
 * Plays a campaign level with its stored solution and takes one picture in the middle of the
 * battle. The player's progress and programs are written before the level is entered, so that the
 * battle starts with them.
 */
#include "Gallery.h"
#include "core/DataManager.h"
#include "support/HudTouches.h"
#include "support/Solution.h"

namespace vq::gallery {
namespace {

using namespace test;

/// The picture at the top of the README.
const Tour COVER("cover", [](Gallery& gallery) {
    constexpr int LEVEL = 29;
    GameDriver& game = gallery.launch();
    DataManager& data = *DataManager::getInstance();
    // With all topics read and the tutorial tasks done, no prompt for them should cover the
    // battle.
    for (int topic = 0; topic < data.helpItemCount; ++topic)
        data.setHelpItemRead(topic);
    for (int task = TASK_SELECT_ROBOT; task <= TASK_ALERT_TIME; ++task)
        data.setTaskDone(static_cast<TutorialTask>(task));
    storePrograms(LEVEL, solutionOf(LEVEL));
    enterCampaignLevel(game, LEVEL);
    selectRobot(game);
    game.tap("button_play");
    // Frames the view before the wait, which then picks the moment of the battle to show.
    game.wheel({900, 250}, 5);
    game.drag({900, 300}, {990, 400}, 30);
    game.wait(10.75);
    gallery.shot("cover");
});

} // namespace
} // namespace vq::gallery
