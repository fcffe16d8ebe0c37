/*
 * Prunes a program to what the open level offers, in one pass over its lines from top to bottom.
 * Conditions and nesting decide first whether a line stays, and a line that goes takes its nested
 * lines along. Only then are the commands of a remaining line filtered, and routes shortened. The
 * text overload parses, prunes and compares, so that a program that already fits comes back byte
 * for byte.
 */
#include "battle/program/LevelFit.h"

#include "battle/map/MapManager.h"
#include "battle/objects/Waypoint.h"
#include "battle/robots/MovePlanner.h"
#include "core/DataManager.h"

#include <algorithm>

namespace vq {
namespace {

bool isShownWaypoint(char letter) {
    const Waypoint* waypoint = MapManager::_instance ? MapManager::_instance->findWaypoint(letter) : nullptr;
    return waypoint && waypoint->isVisible();
}

/// A chip that names no waypoint yet names none that is hidden.
bool namesShownWaypoints(std::string_view letters) {
    return std::ranges::all_of(letters, isShownWaypoint);
}

/// The waypoints of a route that are shown, and its loop marker; empty when none is shown.
std::string shownRoute(std::string_view route) {
    // Without a marker `find` gives `npos`, and `substr` then takes the whole route. With only A
    // and C shown, "ABC" becomes "AC". Anything behind the marker is dropped.
    const std::size_t marker = route.find(MovePlanner::LOOP_MARK);
    std::string kept;
    for (const char letter : route.substr(0, marker))
        if (isShownWaypoint(letter))
            kept += letter;
    return kept.empty() || marker == std::string_view::npos ? kept : kept + MovePlanner::LOOP_MARK;
}

bool keepsCondition(const ChipInfo& chip, const DataManager& data) {
    // A blank chip names nothing that a level could ban, so it stays.
    if (chip.id == 0)
        return true;
    const std::vector<ConditionId> offered = data.offeredConditions();
    const bool isOffered = std::ranges::any_of(offered, [&](ConditionId id) { return chip.is(id); });
    return isOffered && (!chip.is(ConditionId::CHECK_WAYPOINT_DISTANCE) || namesShownWaypoints(chip.data));
}

/// Whether the command stays, after its route has lost the waypoints that are not shown.
bool keepCommand(ChipInfo& chip, const DataManager& data) {
    if (chip.id == 0)
        return true;
    const std::vector<CommandId> offered = data.offeredCommands();
    if (std::ranges::none_of(offered, [&](CommandId id) { return chip.is(id); }))
        return false;
    if (!chip.is(CommandId::SET_MOVE_MODE))
        return true;
    const std::vector<MoveMode> modes = data.offeredMoveModes();
    if (std::ranges::none_of(modes, [&](MoveMode mode) { return chip.is(mode); }))
        return false;
    if (chip.is(MoveMode::WAYPOINT)) {
        const std::string route = shownRoute(chip.data);
        // Only a route that had letters can be lost: "B" with B hidden goes, while an empty route
        // stays for the player to fill in.
        const bool lost = route.empty() && !chip.data.empty();
        chip.data = route;
        return !lost;
    }
    return !chip.is(MoveMode::PATHFINDING) || namesShownWaypoints(chip.data);
}

} // namespace

ProgramDocument fitToLevel(ProgramDocument program) {
    DataManager& data = *DataManager::getInstance();
    const bool hasConditions = !data.getBannedModules().contains(MODULE_CONDITIONS);
    const bool nests = !data.getBannedModules().contains(MODULE_INDENT);
    std::vector<ProgramLine> kept;
    // Lines deeper than this one belong to a line that went.
    int droppedIndent = -1;
    for (ProgramLine& line : program.lines) {
        // After a line at indent 1 is dropped, those at 2 and 3 are skipped too. The next line at
        // 1 or less ends the skipping and is judged on its own.
        if (droppedIndent >= 0 && line.indent > droppedIndent)
            continue;
        droppedIndent = -1;
        const bool conditionsStay = std::ranges::all_of(
            line.conditions, [&](const ProgramChip& chip) { return keepsCondition(chip.info, data); });
        if (!conditionsStay || (!hasConditions && !line.conditions.empty()) || (!nests && line.indent > 0)) {
            droppedIndent = line.indent;
            // The line above may have lost its last nested line.
            if (!kept.empty() && kept.back().indent < line.indent)
                kept.back().hasChildren = false;
            continue;
        }
        // Restores the flag when a sibling survives: if the first nested line goes, the parent's
        // flag is cleared, and the second one sets it again.
        if (!kept.empty() && kept.back().indent < line.indent)
            kept.back().hasChildren = true;
        // Losing commands never removes the line. Even without any, it keeps its conditions and
        // nested lines.
        std::erase_if(line.commands, [&](ProgramChip& chip) { return !keepCommand(chip.info, data); });
        kept.push_back(std::move(line));
    }
    program.lines = std::move(kept);
    return program;
}

std::string fitToLevel(std::string_view text) {
    const std::optional<ProgramDocument> program = ProgramDocument::parse(text, *DataManager::getInstance());
    if (!program)
        return std::string(text);
    const ProgramDocument fitted = fitToLevel(*program);
    // `text()` renumbers the chips, so writing out an unchanged program could still alter its
    // bytes.
    return fitted == *program ? std::string(text) : fitted.text();
}

} // namespace vq
