/*
 * Sums the goals up in three flags and then ranks them, so the order of goals in a level does not
 * matter. When several losses fall together, the team's destruction is named before the time, and
 * the time before a lost target.
 */
#include "battle/Goals.h"

namespace vq {

Verdict evaluateGoals(std::span<const GoalConfig> goals, const BattleFacts& facts) {
    bool allMet = true;
    bool timeUp = false;
    bool protectionFailed = false;
    for (const GoalConfig& goal : goals) {
        const auto seconds = static_cast<float>(goal.param);
        switch (goal.id) {
        case GoalType::DEFEAT_ALL: allMet &= facts.allEnemiesDead; break;
        // At exactly 60 s a goal to hold for 60 is met, while a limit of 60 is not yet exceeded.
        case GoalType::HOLD_FOR_TIME: allMet &= facts.matchTime >= seconds; break;
        case GoalType::DEFEAT_TARGET: allMet &= facts.enemyTargetsDead; break;
        case GoalType::REACH_LOCATION: allMet &= facts.locationsReached; break;
        case GoalType::RESTRICT_TIME: timeUp |= facts.matchTime > seconds; break;
        case GoalType::PROTECT_TARGET: protectionFailed |= facts.protectFailed; break;
        default: break;
        }
    }

    if (facts.playerTeamDead)
        return {BATTLE_LOST, LoseReason::FAIL_DESTROYED};
    if (timeUp)
        return {BATTLE_LOST, LoseReason::FAIL_TIME_UP};
    if (protectionFailed)
        return {BATTLE_LOST, LoseReason::FAIL_TARGET_DESTROYED};
    return {allMet ? BATTLE_WON : BATTLE_RUNNING};
}

} // namespace vq
