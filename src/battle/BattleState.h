#pragma once

namespace vq {

/// Where a battle stands. The brief's end, the play button and the pause button write it; the driver does the rest.
enum BattleState {
    BATTLE_BRIEF,    ///< The mission brief plays; robots only animate.
    BATTLE_EDITING,  ///< The player edits programs; robots only animate.
    BATTLE_STARTING, ///< Play was pressed; the next step makes it `BATTLE_RUNNING`.
    BATTLE_RUNNING,
    BATTLE_PAUSED,
    BATTLE_LOST, ///< Also a battle that was stopped.
    BATTLE_WON,
};

/// Why a battle was lost. Each value is the id of the text that says so.
enum class LoseReason { NONE = 0, FAIL_DESTROYED = 193, FAIL_TIME_UP = 194, FAIL_TARGET_DESTROYED = 195 };

} // namespace vq
