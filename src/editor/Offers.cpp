/*
 * Narrows what `DataManager` offers down to what one program line can still take. Commands already
 * on the line drop out, except the repeatable one, and the waypoint distance condition needs a
 * visible waypoint.
 */
#include "editor/Offers.h"

#include "battle/map/MapManager.h"
#include "core/DataManager.h"

#include <algorithm>

namespace vq {
namespace {

// The once-per-line test keeps the signal on offer even when the line already holds one.
bool isTaken(CommandId command, const ProgramLine& line) {
    return std::ranges::any_of(
        line.commands, [&](const ProgramChip& chip) { return chip.info.is(command) && isOncePerLine(chip.info); });
}

} // namespace

bool isBanned(EditorModule module) {
    return DataManager::getInstance()->getBannedModules().contains(module);
}

bool hasVisibleWaypoint() {
    return MapManager::_instance && !MapManager::_instance->visibleWaypoints().empty();
}

bool isOncePerLine(const ChipInfo& chip) {
    return chip.isCommand() && !chip.is(CommandId::SET_SIGNAL);
}

std::vector<int> getAvailableChips(ChipCategory category, const ProgramLine& line) {
    const DataManager& data = *DataManager::getInstance();
    std::vector<int> ids;
    if (category == ChipCategory::CHIP_CONDITION) {
        // Conditions may repeat, so those already on the line are not looked at.
        for (const ConditionId condition : data.offeredConditions())
            if (condition != ConditionId::CHECK_WAYPOINT_DISTANCE || hasVisibleWaypoint())
                ids.push_back(numberOf(condition));
    } else {
        for (const CommandId command : data.offeredCommands())
            if (!isTaken(command, line))
                ids.push_back(numberOf(command));
    }
    return ids;
}

} // namespace vq
