#pragma once

#include "core/text/TextId.h"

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

/// Why a battle was lost. Each value is the number of the text that says so, which battle-run prints.
enum class LoseReason {
    NONE = 0,
    FAIL_DESTROYED = static_cast<int>(TextId::FAIL_DESTROYED),
    FAIL_TIME_UP = static_cast<int>(TextId::FAIL_TIME_UP),
    FAIL_TARGET_DESTROYED = static_cast<int>(TextId::FAIL_TARGET_DESTROYED),
};

/// The text that says why; not for `LoseReason::NONE`.
constexpr TextId reasonText(LoseReason reason) {
    return TextId{static_cast<int>(reason)};
}

/// What the player is told: a loss that came with the fall of their own core, which the level had them protect, says
/// that the core fell, even when it was the last of their team to stand.
constexpr TextId lossText(LoseReason reason, bool ownCoreFell) {
    if (ownCoreFell && (reason == LoseReason::FAIL_DESTROYED || reason == LoseReason::FAIL_TARGET_DESTROYED))
        return TextId::FAIL_CORE_DESTROYED;
    return reasonText(reason);
}

} // namespace vq
