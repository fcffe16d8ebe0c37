#pragma once

/// What a level lets the player write: the chips, modes and waypoints that its editor offers, and the robots that take
/// a program.

#include "core/chips/ChipVocabulary.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vq::search {

struct LevelOffer {
    std::vector<ConditionId> conditions;
    std::vector<CommandId> commands;
    std::vector<MoveMode> moveModes;
    std::vector<TargetType> targetTypes;
    std::set<EditorModule> bannedModules;
    /// The letters that programs may name, in order, and those of them that the goals mark.
    std::string waypoints;
    std::string markedWaypoints;
    /// The same letters in the order in which a walk from the first of the player's robots meets them, each time
    /// going on to the nearest that is left.
    std::string walkingOrder;
    /// Those of the letters that stand on or beside an enemy as the battle begins.
    std::string besideEnemies;
    /// The routes of the level's solution, as its Waypoints commands write them.
    std::vector<std::string> knownRoutes;
    /// The most lines that a program may have.
    int mostLines = 3;
    /// The indices of the player's robots that run the player's programs.
    std::vector<int> robots;
    /// A robot is steered by hand, and no program plays the level.
    bool directControl = false;

    [[nodiscard]] bool bans(EditorModule module) const { return bannedModules.contains(module); }
    [[nodiscard]] bool offers(CommandId command) const;
    [[nodiscard]] bool offers(ConditionId condition) const;

    /// As compact JSON, to hand it from one process to another; `knownRoutes` and `mostLines` stay behind, since they
    /// come from the solution and not from the open level.
    [[nodiscard]] std::string text() const;
    /// The reverse of `text`.
    static LevelOffer parse(std::string_view text);
};

/// The offer of the battle on show.
LevelOffer offerOfOpenLevel();

} // namespace vq::search
