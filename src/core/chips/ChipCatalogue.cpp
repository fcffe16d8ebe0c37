/*
 * Holds the fixed tables behind the chip editor and works out how a chip looks and which chips are
 * on offer. The constructor turns the tables into maps for lookup by number, and into id lists
 * that keep the table order, which the maps lose. The static functions search the tables directly:
 * a command that selects a mode can take its look from that mode's row, found by `param`, while
 * other chips use their own row. Bans are subtracted anew at each request, so a change to them
 * shows in the next offer.
 */
#include "core/chips/ChipCatalogue.h"

#include "core/text/LangManager.h"

#include <algorithm>

namespace vq {
namespace {

using enum ChipParamType;

// Fills the rows that have no diagram and is also the answer when no row is found, so a caller
// gets a name either way.
constexpr const char* NO_DIAGRAM = "wu";

/// How a chip or a mode is presented.
struct Look {
    TextId name;
    TextId description;
    // The middle of a file name: "stand" becomes "list_icons/li_stand.png".
    const char* icon;
    const char* diagram;
};

// One table row for a condition or a command. `param` and `data` are the values that a new chip
// starts with, because new chips are copied from the entries built out of these rows.
template <class Id>
struct ChipRow {
    Id id;
    Look look;
    ChipParamType paramType;
    int param = 0;
    const char* data = "";
};

template <class Id>
struct ModeRow {
    Id id;
    Look look;
};

// A word, its name and its description share one spelling. Each table is in the order in which the editor offers it.
// clang-format off
#define VQ_WORD(Enum, WORD, icon, diagram) Enum::WORD, {TextId::WORD, TextId::DESC_##WORD, icon, diagram}

constexpr ChipRow<ConditionId> CONDITIONS[] = {
    {VQ_WORD(ConditionId, IS_ALERT,                "alert",        "jingjiezhuangtai"),       PARAM_NONE},
    {VQ_WORD(ConditionId, SEE_ENEMY,               "see_enemy",    "faxiandiren"),            PARAM_NONE},
    {VQ_WORD(ConditionId, CHECK_HP,                "check_hp",     "jianchaHP"),              PARAM_CHECK_PERCENT},
    {VQ_WORD(ConditionId, VISIBLE_ENEMY_COUNT,     "enemy_count",  "kejiandirenshuliang"),    PARAM_CHECK_VALUE},
    {VQ_WORD(ConditionId, VISIBLE_FRIEND_COUNT,    "friend_count", "kejianjifangshuliang"),   PARAM_CHECK_VALUE},
    {VQ_WORD(ConditionId, CHECK_TARGET_HP,         "target_hp",    "jianchadirenHP"),         PARAM_CHECK_PERCENT},
    {VQ_WORD(ConditionId, CHECK_TARGET_DISTANCE,   "target_dist",  "jianchamubiaojuli"),      PARAM_CHECK_PERCENT},
    {VQ_WORD(ConditionId, CHECK_TARGET_DIRECTION,  "target_dir",   "jianchamubiaofangxiang"), PARAM_CHECK_VALUE},
    {VQ_WORD(ConditionId, CHECK_WAYPOINT_DISTANCE, "wp_distance",  "jianchaludianjuli"), PARAM_WAYPOINT_DISTANCE, 1},
    {VQ_WORD(ConditionId, CHECK_MATCH_TIME,        "match_time",   NO_DIAGRAM),               PARAM_CHECK_VALUE},
    {VQ_WORD(ConditionId, CHECK_TARGET_INDEX,      "target_index", NO_DIAGRAM),               PARAM_CHECK_VALUE},
    {VQ_WORD(ConditionId, CHECK_SIGNAL,            "check_signal", "jianchaxinhao"),          PARAM_CHECK_SIGNAL, 1},
};

// For the mode commands the last number is the mode selected at first: SET_ATTACK_MODE starts with
// 1, NORMAL_ATTACK, while the other two start with 0, which is STAND and NEAREST.
constexpr ChipRow<CommandId> COMMANDS[] = {
    {VQ_WORD(CommandId, SET_MOVE_MODE,     "move_mode",   NO_DIAGRAM),        PARAM_SELECT_MODE},
    {VQ_WORD(CommandId, SET_ATTACK_MODE,   "attack_mode", NO_DIAGRAM),        PARAM_SELECT_MODE, 1},
    {VQ_WORD(CommandId, SET_TARGET,        "target",      NO_DIAGRAM),        PARAM_SELECT_MODE},
    {VQ_WORD(CommandId, SET_ALERT_TIME,    "alert_time",  "jingjieshichang"), PARAM_SET_VALUE},
    {VQ_WORD(CommandId, SET_AIMING_OFFSET, "aim_offset",  "miaozhunpianyi"),  PARAM_SET_VALUE},
    {VQ_WORD(CommandId, SET_SIGNAL,        "send_signal", "fashexinhao"),     PARAM_SET_SIGNAL, 1, "1"},
};

constexpr ModeRow<MoveMode> MOVE_MODES[] = {
    {VQ_WORD(MoveMode, STAND,       "stand",       "zhanli")},
    {VQ_WORD(MoveMode, WAYPOINT,    "waypoint",    "ludianyidong")},
    {VQ_WORD(MoveMode, RETREAT,     "retreat",     "chetui")},
    {VQ_WORD(MoveMode, TRACE,       "trace",       "zhuiji")},
    {VQ_WORD(MoveMode, PATHFINDING, "pathfinding", "xunlu")},
    {VQ_WORD(MoveMode, EXPLORE,     "explore",     "tansuo")},
    {VQ_WORD(MoveMode, SIDESTEP,    "sidestep",    "hengyi")},
    {VQ_WORD(MoveMode, WANDER,      "wander",      "xianguang")},
    {VQ_WORD(MoveMode, PATROL,      "patrol",      "xunluo")},
};

constexpr ModeRow<AttackMode> ATTACK_MODES[] = {
    {VQ_WORD(AttackMode, CEASE_FIRE,    "cease_fire", "tinghuo")},
    {VQ_WORD(AttackMode, NORMAL_ATTACK, "fire",       "putonggongji")},
    {VQ_WORD(AttackMode, SKILL_ATTACK,  "fire",       "jinenggongji")},
};

constexpr ModeRow<TargetType> TARGET_TYPES[] = {
    {VQ_WORD(TargetType, NEAREST,            "near",        "zuijin")},
    {VQ_WORD(TargetType, FARTHEST,           "far",         "zuiyuan")},
    {VQ_WORD(TargetType, LOWEST_DURABILITY,  "low_hp",      "HPzuidi")},
    {VQ_WORD(TargetType, HIGHEST_DURABILITY, "high_hp",     "HPzuigao")},
    {VQ_WORD(TargetType, SPECIAL_TARGET,     "target_spec", "teshumubiao")},
};

#undef VQ_WORD
// clang-format on

/// Whether the largest number in a table is the last below its kind's limit.
template <class Row, std::size_t N>
constexpr bool reachesItsLimit(const Row (&table)[N]) {
    // Only the largest number is compared, so gaps pass: the move modes lack 4, but their largest
    // is 9 and their limit 10. The rows can therefore stand in any order.
    int largest = -1;
    for (const Row& row : table)
        largest = std::max(largest, numberOf(row.id));
    return largest + 1 == WORD_LIMIT<decltype(table[0].id)>;
}
static_assert(reachesItsLimit(CONDITIONS) && reachesItsLimit(COMMANDS) && reachesItsLimit(MOVE_MODES) &&
              reachesItsLimit(ATTACK_MODES) && reachesItsLimit(TARGET_TYPES));

// Searches by number instead of indexing, since the rows follow the editor's order and the numbers
// have gaps: CHECK_HP is 4 but stands third. The result points into a constant table and stays
// valid for the whole run. A number without a row gives null.
const Look* findLook(const auto& table, int number) {
    const auto found = std::ranges::find(table, number, [](const auto& row) { return numberOf(row.id); });
    return found != std::end(table) ? &found->look : nullptr;
}

// The category has to pick the table, because the numbers overlap: 1 is IS_ALERT among the
// conditions and SET_MOVE_MODE among the commands.
const Look* ownLook(const ChipInfo& chip) {
    if (chip.isCondition())
        return findLook(CONDITIONS, chip.id);
    return chip.isCommand() ? findLook(COMMANDS, chip.id) : nullptr;
}

// Must name the same commands as `modeLook`. One that is listed only here would lose its icon and
// diagram, and one that is only there would show its own look instead of its mode's.
bool selectsMode(const ChipInfo& chip) {
    return chip.is(CommandId::SET_MOVE_MODE) || chip.is(CommandId::SET_ATTACK_MODE) || chip.is(CommandId::SET_TARGET);
}

const Look* modeLook(const ChipInfo& chip) {
    if (chip.is(CommandId::SET_MOVE_MODE))
        return findLook(MOVE_MODES, chip.param);
    if (chip.is(CommandId::SET_ATTACK_MODE))
        return findLook(ATTACK_MODES, chip.param);
    return chip.is(CommandId::SET_TARGET) ? findLook(TARGET_TYPES, chip.param) : nullptr;
}

// `op` is not set here, so each entry keeps the default of `ChipInfo`, OP_LESS_THAN. Should two
// rows share a number, the later one would replace the earlier.
std::map<int, ChipInfo> chipsOf(const auto& table, ChipCategory category) {
    std::map<int, ChipInfo> chips;
    for (const auto& row : table)
        chips[numberOf(row.id)] = {.id = numberOf(row.id),
                                   .nameId = row.look.name,
                                   .descId = row.look.description,
                                   .category = category,
                                   .paramType = row.paramType,
                                   .param = row.param,
                                   .data = row.data};
    return chips;
}

auto namesOf(const auto& table) {
    std::map<decltype(table[0].id), TextId> names;
    for (const auto& row : table)
        names[row.id] = row.look.name;
    return names;
}

auto idsOf(const auto& table) {
    std::vector<decltype(table[0].id)> ids;
    for (const auto& row : table)
        ids.push_back(row.id);
    return ids;
}

// Works on its own copy of `ids`, so the available list stays whole. The order of what remains is
// kept, and an id that is banned twice or was not in the list does no harm: 1, 2, 3, 4 without 3,
// 3, 9 gives 1, 2, 4.
template <class Id>
std::vector<Id> without(std::vector<Id> ids, const std::vector<Id>& banned) {
    for (const Id id : banned)
        std::erase(ids, id);
    return ids;
}

} // namespace

ChipCatalogue::ChipCatalogue()
    : conditionChips(chipsOf(CONDITIONS, ChipCategory::CHIP_CONDITION)),
      commandChips(chipsOf(COMMANDS, ChipCategory::CHIP_COMMAND)), moveModeTextIds(namesOf(MOVE_MODES)),
      targetTypeTextIds(namesOf(TARGET_TYPES)), availableConditions_(idsOf(CONDITIONS)),
      availableCommands_(idsOf(COMMANDS)), availableMoveModes_(idsOf(MOVE_MODES)),
      availableTargetTypes_(idsOf(TARGET_TYPES)) {}

// Any category other than CHIP_CONDITION is looked up among the commands. The maps are const, so
// the pointer holds as long as the catalogue does.
const ChipInfo* ChipCatalogue::findChip(ChipCategory category, int id) const {
    const auto& chips = category == ChipCategory::CHIP_CONDITION ? conditionChips : commandChips;
    const auto found = chips.find(id);
    return found != chips.end() ? &found->second : nullptr;
}

std::vector<ConditionId> ChipCatalogue::offeredConditions() const {
    return without(availableConditions_, bannedConditions_);
}

std::vector<CommandId> ChipCatalogue::offeredCommands() const {
    return without(availableCommands_, bannedCommands_);
}

std::vector<MoveMode> ChipCatalogue::offeredMoveModes() const {
    return without(availableMoveModes_, bannedMovemodes_);
}

std::string ChipCatalogue::getListItemIconPath(const ChipInfo& chip, bool header) {
    const Look* look = selectsMode(chip) && !header ? modeLook(chip) : ownLook(chip);
    // Attack modes alone have a fallback: an unknown one borrows the icon of NORMAL_ATTACK,
    // "list_icons/li_fire.png", whereas a move mode of 4 ends with an empty path. With `header`
    // set the command's own row is found, and this step is not reached.
    if (!look && chip.is(CommandId::SET_ATTACK_MODE))
        look = findLook(ATTACK_MODES, numberOf(AttackMode::NORMAL_ATTACK));
    return look ? std::string("list_icons/li_") + look->icon + ".png" : std::string();
}

std::string ChipCatalogue::getDiagramAnimName(const ChipInfo& chip) {
    // A mode command does not fall back on its own row here: SET_TARGET with `param` 4 matches no
    // target type and yields "wu".
    const Look* look = selectsMode(chip) ? modeLook(chip) : ownLook(chip);
    return look ? look->diagram : NO_DIAGRAM;
}

std::string ChipCatalogue::getOperatorName(ComparisonOp op) {
    // By the operator's number.
    static constexpr TextId NAMES[] = {TextId::OP_LESS_THAN,     TextId::OP_GREATER_THAN, TextId::OP_LESS_OR_EQ,
                                       TextId::OP_GREATER_OR_EQ, TextId::OP_EQUAL,        TextId::OP_NOT_EQUAL};
    static_assert(std::size(NAMES) == WORD_LIMIT<ComparisonOp>);
    // The range is tested before the array is indexed, as an operator cast from a number can lie
    // outside the enum: 4 reads the fifth name, while 6 or -1 gives "=".
    return isInRange<ComparisonOp>(numberOf(op)) ? textOf(NAMES[numberOf(op)]) : "=";
}

std::optional<TextId> ChipCatalogue::modeDescriptionId(const ChipInfo& chip) {
    // No test for a mode command is needed, since `modeLook` gives null for all other chips.
    const Look* look = modeLook(chip);
    return look ? std::optional(look->description) : std::nullopt;
}

} // namespace vq
