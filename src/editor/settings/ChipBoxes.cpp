/*
 * Builds the button boxes from which the chip dialog picks a parameter, an operator or a data
 * value. Each public function turns a chip into a list of items whose ids are the very numbers to
 * be stored, and `createBox` marks one of them as selected. The role passed along becomes the
 * box's id, by which the dialog knows the field to write. Nothing here changes the chip itself.
 */
#include "editor/settings/ChipBoxes.h"

#include "core/DataManager.h"
#include "core/text/LangManager.h"
#include "editor/Offers.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace vq {
namespace {

using Items = std::vector<FlatButtonData>;

constexpr Size ITEM_SIZE{80, 80};
constexpr Size NUMBER_SIZE{90, 70};
constexpr Size COLUMN_OPERATOR_SIZE{80, 60};
constexpr int GRID_COLUMNS = 3;
constexpr int OPERATOR_COUNT = WORD_LIMIT<ComparisonOp>;
constexpr int SIGNAL_COUNT = 9;
constexpr int SYMBOL_TEXT_SIZE = 24;
/// The signs of comparison are small beside figures of the same size: at this size they stand as tall as the figures.
constexpr int OPERATOR_TEXT_SIZE = 40;

FlatButtonBox* createBox(Items items, int selectedId, FlatButtonBoxRole role, int columns, Size itemSize) {
    // An id that no item has falls back to the first item, so a box with items always opens with a
    // selection. An empty list gives a box without one.
    const auto match = std::ranges::find(items, selectedId, &FlatButtonData::id);
    if (!items.empty())
        (match == items.end() ? items.front() : *match).selected = true;
    return FlatButtonBox::create(items, role, columns, itemSize);
}

/// For items that show a figure or a sign, and so look alike in every language.
FlatButtonBox* withSymbolFont(FlatButtonBox* box, int size = SYMBOL_TEXT_SIZE) {
    box->setTextSize(size);
    box->setTextFont(LATIN_FACE.name);
    return box;
}

FlatButtonStyle styleOf(const ChipInfo& chip) {
    return chip.isCommand() ? FLAT_GREEN : FLAT_BLUE;
}

// The chip is a copy, so that its param can be set to this mode for the icon lookup without
// touching the caller's chip.
FlatButtonData modeItem(ChipInfo chip, int mode, std::string name) {
    chip.param = mode;
    return {.id = mode,
            .colourStyle = FLAT_GREEN,
            .text = std::move(name),
            .iconImage = DataManager::getListItemIconPath(chip, false)};
}

FlatButtonBox* createModeBox(Items items, const ChipInfo& chip) {
    return createBox(std::move(items), chip.param, BOX_PARAM, GRID_COLUMNS, ITEM_SIZE);
}

FlatButtonBox* createOperators(const ChipInfo& chip, int columns, Size itemSize) {
    Items items;
    // The ids run from 0 through the operators' own numbers, so the dialog can turn a chosen id
    // straight back into a ComparisonOp.
    for (int op = 0; op < OPERATOR_COUNT; ++op)
        items.push_back({.id = op, .text = DataManager::getOperatorName(ComparisonOp{op})});
    return withSymbolFont(createBox(std::move(items), numberOf(chip.op), BOX_OP, columns, itemSize),
                          OPERATOR_TEXT_SIZE);
}

} // namespace

FlatButtonBox* createMoveModeBox(const ChipInfo& chip) {
    const DataManager& data = *DataManager::getInstance();
    Items items;
    for (const MoveMode mode : data.offeredMoveModes()) {
        const bool needsWaypoint = mode == MoveMode::WAYPOINT || mode == MoveMode::PATHFINDING;
        if (needsWaypoint && !hasVisibleWaypoint())
            continue;
        FlatButtonData& item =
            items.emplace_back(modeItem(chip, numberOf(mode), textOf(data.moveModeTextIds.at(mode))));
        // The same two modes that are left out without a visible waypoint get the edit button,
        // since they need waypoints to be chosen.
        item.hasEditButton = needsWaypoint;
        item.isNew = data.isNew(mode);
        // The chip's data belongs to its present mode, so only that mode's item shows it.
        if (chip.is(mode))
            item.dataLabel = chip.data;
    }
    // If the chip's own mode was left out above, the first offered one is selected here while the
    // chip keeps its old param.
    return createModeBox(std::move(items), chip);
}

FlatButtonBox* createAttackModeBox(const ChipInfo& chip) {
    Items items;
    for (const AttackMode mode : {AttackMode::CEASE_FIRE, AttackMode::NORMAL_ATTACK})
        items.push_back(modeItem(chip, numberOf(mode), LangManager::getInstance()->getPatternString(mode, false)));
    return createModeBox(std::move(items), chip);
}

FlatButtonBox* createTargetModeBox(const ChipInfo& chip) {
    const DataManager& data = *DataManager::getInstance();
    Items items;
    for (const TargetType type : data.getAvailableTargetTypes())
        items.push_back(modeItem(chip, numberOf(type), textOf(data.targetTypeTextIds.at(type))));
    return createModeBox(std::move(items), chip);
}

FlatButtonBox* createOperatorBox(const ChipInfo& chip) {
    // As many columns as operators puts them all in one row.
    return createOperators(chip, OPERATOR_COUNT, ITEM_SIZE);
}

FlatButtonBox* createOperatorColumn(const ChipInfo& chip) {
    return createOperators(chip, 1, COLUMN_OPERATOR_SIZE);
}

FlatButtonBox* createSingleNumberBox(const ChipInfo& chip) {
    Items items;
    // Numbering starts at 1, so a chip whose param is still 0 shows 1 as selected.
    for (int number = 1; number <= SIGNAL_COUNT; ++number)
        items.push_back({.id = number, .colourStyle = styleOf(chip), .text = std::to_string(number)});
    return withSymbolFont(createBox(std::move(items), chip.param, BOX_PARAM, GRID_COLUMNS, NUMBER_SIZE));
}

FlatButtonBox* createSwitchBox(const ChipInfo& chip) {
    const FlatButtonStyle style = styleOf(chip);
    Items items{
        {.id = 1, .colourStyle = style, .text = textOf(TextId::ON), .iconImage = "common/icon_switch_on.png"},
        {.id = 0, .colourStyle = style, .text = textOf(TextId::OFF), .iconImage = "common/icon_switch_off.png"}};
    // Empty data shows as on, but the chip's data stays empty until an item is pressed.
    return createBox(std::move(items), chip.data.empty() ? 1 : leadingInt(chip.data), BOX_DATA, 1, ITEM_SIZE);
}

} // namespace vq
