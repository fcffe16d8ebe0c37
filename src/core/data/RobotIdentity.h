#pragma once

#include <string>

namespace vq {

/// The player's side. Every team is hostile to every other.
inline constexpr int TEAM_PLAYER = 1;

/// A robot keeps this many alternative programs, numbered from 1.
inline constexpr int AI_TAG_COUNT = 5;

/// What tells a robot from the others of its level, from one battle to the next.
struct RobotIdentity {
    int team = TEAM_PLAYER;
    int robotIndex = 0; ///< Its number within its team.
    bool fixedAI = false;

    /// Whether it runs the level's program and not the player's.
    [[nodiscard]] bool isLevelOwned() const { return team != TEAM_PLAYER || fixedAI; }
};

/// The program copied in the editor, as a reference to where it is stored.
struct AIClipboard {
    bool playerLevelMode = false;
    std::string levelKey;
    int robotIndex = 0;
    int team = 0;
    int aiTag = 0; ///< 0 while nothing is copied.

    bool operator==(const AIClipboard&) const = default;
};

} // namespace vq
