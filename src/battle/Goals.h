#pragma once

/// The rules that decide a battle.

#include "battle/BattleState.h"
#include "core/data/LevelDataConfig.h"

#include <span>

namespace vq {

/// What the goals ask about a running battle.
struct BattleFacts {
    float matchTime = 0;
    bool playerTeamDead = false;
    bool allEnemiesDead = false;
    /// No marked robot of another team is left.
    bool enemyTargetsDead = false;
    /// A marked robot of the player's team has been destroyed.
    bool protectFailed = false;
    /// Every marked waypoint has been reached.
    bool locationsReached = false;
};

struct Verdict {
    BattleState state = BATTLE_RUNNING;
    LoseReason loseReason = LoseReason::NONE;

    bool operator==(const Verdict&) const = default;
};

/// A loss goes before a win. The battle is won when no goal is left unmet, so at once when there is none.
Verdict evaluateGoals(std::span<const GoalConfig> goals, const BattleFacts& facts);

} // namespace vq
