/*
 * Drives battles by tapping named buttons and saves a picture at each point worth seeing, from the
 * brief to the result. The tour runs three visits in turn, and each launches the game itself and
 * prepares its own ground: a new player's first level, a level with a stored program to win, and a
 * small made-up level to lose. Within a visit the order of steps matters, because a tap acts on
 * whatever the step before left on screen.
 */
#include "Gallery.h"
#include "core/DataManager.h"
#include "engine/io/Files.h"
#include "hud/help/DialogHelp.h"
#include "support/BattleDriver.h"
#include "support/HudTouches.h"
#include "support/TestProgram.h"

namespace vq::gallery {
namespace {

using namespace test;

void tapAndWait(Driver& game, std::string_view name, double seconds = 0.6) {
    game.tap(name);
    game.wait(seconds);
}

void firstVisit(Gallery& gallery) {
    GameDriver& game = gallery.launch();
    enterCampaignLevel(game, 1, Brief::SHOWN);
    game.wait(1.5);
    gallery.shot("hud_brief");
    game.tap("caption");
    tapAndWait(game, "caption_box", 1.4);
    gallery.shot("hud_brief_skip_hint");

    readBrief(game);
    game.wait(0.35);
    gallery.shot("hud_first_play");
    tapAndWait(game, "button_tips");
    gallery.shot("hud_help_first");
    tapAndWait(game, "Button_Close");
    gallery.shot("hud_robot_pointer");
    tapAndWait(game, "button_info");
    gallery.shot("hud_info");
}

void win(Gallery& gallery) {
    GameDriver& game = gallery.launch();
    // Stored before the level is entered, so that the battle opens with a route to run.
    storeProgram(1, program({{walk(MoveMode::WAYPOINT, "AB")}}));
    for (const TutorialTask task : {TASK_ADD_COMMAND, TASK_WAYPOINT_MODE})
        DataManager::getInstance()->setTaskDone(task);
    enterCampaignLevel(game, 1);
    gallery.shot("hud_editing");
    selectRobot(game);
    tapAndWait(game, "button_tips");
    game.shown<DialogHelp>()->setIndex(2);
    game.wait(0.6);
    gallery.shot("hud_help_list");
    tapAndWait(game, "Button_Close");

    tapAndWait(game, "button_play", 3);
    dragSpeedTo(game, 65);
    gallery.shot("hud_running");
    tapAndWait(game, "button_pause", 0.2);
    gallery.shot("hud_paused");
    game.tap("button_play");
    waitForResult(game);
    gallery.shot("hud_won");

    game.tap("button_replay");
    // The replay builds a new battle, and BattleLayer::_instance must be that one before its state
    // is changed below.
    game.waitForScene();
    // The loss is written into the battle instead of played out. Reason and state are both in
    // place before the game runs again in waitForResult.
    BattleLayer::_instance->loseReason = LoseReason::FAIL_TARGET_DESTROYED;
    BattleLayer::_instance->state = BATTLE_LOST;
    waitForResult(game);
    gallery.shot("hud_lost_again");
    game.wait(3.5);
    gallery.shot("hud_lost_remark");
}

void lose(Gallery& gallery) {
    GameDriver& game = gallery.launch();
    installLevel(TestLevel({"~~~~~~~~~~~~", //
                            "~~........~~", //
                            "~..1....A..~", //
                            "~~........~~", //
                            "~~~~~~~~~~~~", //
                            "~~~~~~~~~~~~"})
                     .robot('1')
                     .waypoint('A', {{"is_target", "1"}})
                     .goal(GoalType::REACH_LOCATION)
                     .goal(GoalType::RESTRICT_TIME, 5));
    const DataManager& data = *DataManager::getInstance();
    // Written after installLevel, since the folder comes from the current level's key, and before
    // the battle opens. It has a name and a task but no hint, which is the case that the info
    // picture shows.
    engine::files::write(data.levelFolder(data.currentLevelKey) + "info.json",
                         R"({"name": "Five Seconds", "task": "Reach waypoint A before the time runs out."})");
    enterBattle(game);
    tapAndWait(game, "button_info");
    gallery.shot("hud_info_without_hint");
    tapAndWait(game, "button_close");
    // A picture 1.5 seconds after play falls inside the limit of 5.
    tapAndWait(game, "button_play", 1.5);
    gallery.shot("hud_countdown");
    waitForResult(game);
    gallery.shot("hud_lost");
}

const Tour HUD("hud", [](Gallery& gallery) {
    firstVisit(gallery);
    win(gallery);
    lose(gallery);
});

} // namespace
} // namespace vq::gallery
