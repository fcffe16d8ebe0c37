/*
 * Walks through the program editor of one robot and pictures its palettes and settings boxes.
 * Building a Visit brings a new game through the battle into the editor, and run() then goes from
 * box to box by tapping. Each step starts from the screen that the one before it left, so the
 * order of the taps matters. The helpers close what they open, except distance(), which comes
 * last.
 */
#include "Gallery.h"
#include "core/DataManager.h"
#include "editor/settings/ChipBoxes.h"
#include "engine/input/InputDispatcher.h"
#include "support/BattleDriver.h"
#include "support/ChipEntry.h"
#include "support/HudTouches.h"

namespace vq::gallery {
namespace {

using namespace test;

// The characters given to robot() and object() name places in the map. The capital letters A to E
// are the waypoints that the visit taps later, so all five must stay in the map.
TestLevel workshop() {
    TestLevel level({"~~~~~~~~~~~~~~~~~~~~~~", //
                     "~~......~~~~~.......~~", //
                     "~..A..........#..E...~", //
                     "~.......B.....#......~", //
                     "~.....~~~~....#...p..~", //
                     "~.1...~~~~...........~", //
                     "~.....~~~~..e....~~~~~", //
                     "~..2.......##....~~~~~", //
                     "~......D...##..C.....~", //
                     "~~.r.......##......c.~", //
                     "~~~......~~~~~~......~", //
                     "~~~~~~~~~~~~~~~~~~~~~~"});
    level.robot('1', {.sight = 220}).robot('2', {.sight = 150}).robot('e', {.team = 2, .sight = 200});
    level.robot('c', {.team = 2, .type = RED_CORE});
    level.object('r', "repair_station", {{"group_id", "1"}, {"range", "2"}, {"rps", "1"}});
    return level.object('p', "portal", {{"group_id", "2"}, {"sequence", "1,35,2"}});
}

/// Takes the pictures of one visit to the editor, by a player to whom everything is new.
class Visit {
public:
    // The level has to be installed before enterBattle(), as it is the next battle that uses it.
    explicit Visit(Gallery& gallery) : gallery_(gallery), game_(gallery.launch()) {
        installShownLevel(workshop());
        enterBattle(game_);
        selectRobot(game_);
        DataManager::getInstance()->playerLevelMode = false;
    }

    void run() {
        tap("button_addcondition");
        shot("palette_conditions");
        // A press beside the palette as it comes up would be taken for one meant for what lay there.
        game_.wait(engine::InputDispatcher::DELIBERATE_SECONDS);
        game_.tap({1, 1});
        game_.wait(PAUSE);
        tap("button_addcommand");
        shot("palette_commands");
        pickChip(game_, numberOf(CommandId::SET_MOVE_MODE));
        shot("move_mode");
        // Both work from within the move mode box that pickChip() opened, and each closes only the
        // waypoint view it reached. The button_close after them closes the box itself.
        route();
        singleWaypoint();
        tap("button_close");

        for (const auto& [id, name] : COMMANDS)
            showEditor("button_addcommand", numberOf(id), name);
        for (const auto& [id, name] : CONDITIONS)
            showEditor("button_addcondition", numberOf(id), name);
        distance();
    }

private:
    // Seconds to wait after a tap, so that the screen has settled before the next touch or
    // picture.
    static constexpr double PAUSE = 0.4;
    // Each chip is paired with the name of its picture: "target" is saved as chips_target.png.
    // Commands and conditions are kept apart because each list is opened with a different button.
    static constexpr std::pair<CommandId, const char*> COMMANDS[] = {{CommandId::SET_ATTACK_MODE, "attack_mode"},
                                                                     {CommandId::SET_TARGET, "target"},
                                                                     {CommandId::SET_ALERT_TIME, "alert_time"},
                                                                     {CommandId::SET_SIGNAL, "signal"},
                                                                     {CommandId::SET_AIMING_OFFSET, "aiming_offset"}};
    static constexpr std::pair<ConditionId, const char*> CONDITIONS[] = {
        {ConditionId::CHECK_HP, "percent"},
        {ConditionId::CHECK_TARGET_DIRECTION, "direction"},
        {ConditionId::CHECK_MATCH_TIME, "match_time"},
        {ConditionId::CHECK_TARGET_INDEX, "target_index"}};

    // Shows the route's states in turn: confirming without waypoints brings up a message, and
    // after it is dismissed, choosing the mode again leads to the guide, the empty route and the
    // finished one.
    void route() {
        tapChoice(game_, BOX_PARAM, numberOf(MoveMode::WAYPOINT));
        tap("Button_Done");
        shot("route_missing");
        tap("button_ok");
        tapChoice(game_, BOX_PARAM, numberOf(MoveMode::WAYPOINT));
        game_.wait(2);
        shot("route_guide");
        dismissGuide(game_);
        shot("route_empty");
        // E comes twice, so the picture includes a waypoint that the route visits again.
        tapWaypoints(game_, "ABECED");
        tapChoice(game_, BOX_OP, 1);
        shot("route");
        tap("button_close");
    }

    void singleWaypoint() {
        // As in route(), the first press only selects the mode, and the second leads on to the
        // waypoints.
        for (int press = 0; press < 2; ++press)
            tapChoice(game_, BOX_PARAM, numberOf(MoveMode::PATHFINDING));
        tapWaypoints(game_, "E");
        shot("single_waypoint");
        tap("button_close");
    }

    // Leaves its view open, so anything added to run() after it would start from there and not
    // from the editor.
    void distance() {
        tap("button_addcondition");
        pickChip(game_, numberOf(ConditionId::CHECK_WAYPOINT_DISTANCE));
        shot("expression");
        tap("button_waypoint_distance");
        game_.wait(3);
        shot("distance_guide");
        dismissGuide(game_);
        tapWaypoints(game_, "D");
        stepSliderTo(game_, 3);
        shot("distance");
    }

    // The chip must belong to the palette that `addButton` opens. The wait of 2 seconds lets the
    // box settle before its picture, and the pause at the end does the same for the editor before
    // the next call.
    void showEditor(std::string_view addButton, int chipId, const std::string& name) {
        tap(addButton);
        pickChip(game_, chipId);
        game_.wait(2);
        shot(name);
        tap("button_close");
        game_.wait(PAUSE);
    }

    void tap(std::string_view name) {
        game_.tap(name);
        game_.wait(PAUSE);
    }

    void shot(const std::string& name) { gallery_.shot("chips_" + name); }

    // Both refer to things owned elsewhere: the Visit must not outlive the gallery, and another
    // launch() would destroy the game behind game_.
    Gallery& gallery_;
    GameDriver& game_;
};

const Tour CHIPS("chips", [](Gallery& gallery) { Visit(gallery).run(); });

} // namespace
} // namespace vq::gallery
