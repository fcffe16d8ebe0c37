#pragma once

#include "core/chips/ChipInfo.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vq {

/// Every chip and mode with its texts, icon and diagram, the order in which the editor offers them, and what the
/// current map bans. Part of `DataManager`.
class ChipCatalogue {
public:
    ChipCatalogue();

    const std::map<int, ChipInfo> conditionChips;
    const std::map<int, ChipInfo> commandChips;
    const std::map<MoveMode, TextId> moveModeTextIds;
    const std::map<TargetType, TextId> targetTypeTextIds;

    /// The catalogue entry, or null for an id that the category lacks.
    [[nodiscard]] const ChipInfo* findChip(ChipCategory category, int id) const;
    [[nodiscard]] const ChipInfo& chip(ConditionId id) const { return conditionChips.at(numberOf(id)); }
    [[nodiscard]] const ChipInfo& chip(CommandId id) const { return commandChips.at(numberOf(id)); }

    // What the game has, in the editor's order.
    [[nodiscard]] const std::vector<ConditionId>& getAvailableConditions() const { return availableConditions_; }
    [[nodiscard]] const std::vector<CommandId>& getAvailableCommands() const { return availableCommands_; }
    [[nodiscard]] const std::vector<MoveMode>& getAvailableMoveModes() const { return availableMoveModes_; }
    [[nodiscard]] const std::vector<TargetType>& getAvailableTargetTypes() const { return availableTargetTypes_; }

    // What the current map bans; the map loader fills these.
    std::vector<ConditionId>& getBannedConditions() { return bannedConditions_; }
    std::vector<CommandId>& getBannedCommands() { return bannedCommands_; }
    std::vector<MoveMode>& getBannedMovemodes() { return bannedMovemodes_; }

    // What is available and not banned, in the editor's order.
    [[nodiscard]] std::vector<ConditionId> offeredConditions() const;
    [[nodiscard]] std::vector<CommandId> offeredCommands() const;
    [[nodiscard]] std::vector<MoveMode> offeredMoveModes() const;

    /// The icon of a chip, or of its mode unless `header` is set; empty for an unknown chip or mode.
    static std::string getListItemIconPath(const ChipInfo& chip, bool header);
    /// The chip's animation in the diagram skeleton; "wu" when it has none.
    static std::string getDiagramAnimName(const ChipInfo& chip);
    /// In the current language; "=" for an unknown operator.
    static std::string getOperatorName(ComparisonOp op);
    /// The hour of the clock face that a target direction is read as: straight ahead, direction 0, is 12 o'clock.
    static int clockHour(int direction) { return direction == 0 ? CLOCK_HOURS : direction; }
    static constexpr int CLOCK_HOURS = 12;
    /// The description of the mode that a command selects; nothing for any other chip and for an unknown mode.
    static std::optional<TextId> modeDescriptionId(const ChipInfo& chip);

private:
    std::vector<ConditionId> availableConditions_;
    std::vector<CommandId> availableCommands_;
    std::vector<MoveMode> availableMoveModes_;
    std::vector<TargetType> availableTargetTypes_;

    std::vector<ConditionId> bannedConditions_;
    std::vector<CommandId> bannedCommands_;
    std::vector<MoveMode> bannedMovemodes_;
};

} // namespace vq
