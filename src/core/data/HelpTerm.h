#pragma once

#include <string>

namespace vq {

/// The first-time actions that help topics teach. The numbers are stored in the help files and the saves.
enum TutorialTask : int {
    TASK_NONE = 0,
    TASK_SELECT_ROBOT = 1,
    TASK_ADD_COMMAND = 2,
    TASK_WAYPOINT_MODE = 3,
    TASK_START_BATTLE = 4,
    TASK_ATTACK_MODE = 5,
    TASK_ADD_LINE = 6,
    TASK_PLACE_CONDITION = 7,
    TASK_ORDER_LINES = 8,
    TASK_SET_SIGNAL = 9,
    TASK_WAYPOINT_DISTANCE = 10,
    TASK_CHECK_HP = 11,
    TASK_IS_ALERT = 12,
    TASK_PATHFINDING = 13,
    TASK_ALERT_TIME = 14,
};

/// One topic of the help browser.
struct HelpTerm {
    std::string title;
    std::string content; ///< The page's blocks, as JSON text.
    std::string say;     ///< The assistant's line.
    TutorialTask task_id = TASK_NONE;
    int type = 0; ///< The title's colour: 1 yellow, 2 cyan, else plain.
    int emoji = 0;
};

} // namespace vq
