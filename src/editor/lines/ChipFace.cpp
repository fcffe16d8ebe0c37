/*
 * Chooses how a chip is shown: an icon alone, an icon with a short caption, or plain text. A table
 * is searched from the top for the first row whose subject covers the chip, and that row's caption
 * function, if it has one, builds the text from the chip's operator, parameter or data. A chip
 * without a row falls back to text, mostly its name. Captions with units or switch states use the
 * current language.
 */
#include "editor/lines/ChipFace.h"

#include "core/chips/ChipCatalogue.h"
#include "core/text/LangManager.h"
#include "engine/base/Strings.h"
#include "engine/text/NumberUnits.h"

#include <fmt/format.h>

#include <optional>

namespace vq {
namespace {

using Caption = std::string (*)(const ChipInfo&);

std::string number(const ChipInfo& chip) {
    return std::to_string(chip.param);
}

std::string comparison(const ChipInfo& chip) {
    return fmt::format("{} {}", ChipCatalogue::getOperatorName(chip.op), chip.param);
}

std::string percentage(const ChipInfo& chip) {
    return comparison(chip) + "%";
}

std::string direction(const ChipInfo& chip) {
    return fmt::format("{} {}", ChipCatalogue::getOperatorName(chip.op), ChipCatalogue::clockHour(chip.param));
}

// Both the caption and the unit are template arguments, so each combination is a plain function
// that fits `Caption` and can stand in the constexpr table. The unit's text is looked up on each
// call and so follows a change of language.
template <Caption VALUE, TextId UNIT>
std::string withUnit(const ChipInfo& chip) {
    return VALUE(chip) + engine::unitAfterNumber(textOf(UNIT));
}

std::string waypoint(const ChipInfo& chip) {
    return chip.data;
}

std::string waypointDistance(const ChipInfo& chip) {
    return fmt::format("{} {}", chip.data, comparison(chip));
}

/// A long route shows its first letters; one that loops keeps its mark at the end, in the room of the letter it drops.
std::string path(const ChipInfo& chip) {
    constexpr std::size_t LETTERS_SHOWN = 3;
    constexpr char LOOP_MARK = '&';
    const std::string_view route = chip.data;
    const bool loops = route.ends_with(LOOP_MARK);
    const std::string_view letters = loops ? route.substr(0, route.size() - 1) : route;
    // The mark is not counted, so "ABC&" has three letters and stays whole, while "ABCD" becomes
    // "ABC..." and "ABCD&" becomes "AB...&".
    if (letters.size() <= LETTERS_SHOWN)
        return chip.data;
    return loops ? std::string(letters.substr(0, LETTERS_SHOWN - 1)) + "..." + LOOP_MARK
                 : std::string(letters.substr(0, LETTERS_SHOWN)) + "...";
}

std::string signal(const ChipInfo& chip) {
    // Without data, a condition reads as on and a command as off; otherwise a leading number other
    // than 0 means on.
    const bool on = chip.data.empty() ? chip.isCondition() : engine::leadingInt(chip.data) != 0;
    return fmt::format("{} {}", chip.param, textOf(on ? TextId::ON : TextId::OFF));
}

/// The chips that a row is about: one id, in one mode or in all.
struct Subject {
    // These constructors convert implicitly, so a table row can begin with a bare id or mode. A
    // mode brings along the command it belongs to, with its own number as the parameter.
    constexpr Subject(ConditionId condition) : category(ChipCategory::CHIP_CONDITION), id(numberOf(condition)) {}
    constexpr Subject(CommandId command, std::optional<int> mode = {}) : id(numberOf(command)), param(mode) {}
    constexpr Subject(MoveMode mode) : Subject(CommandId::SET_MOVE_MODE, numberOf(mode)) {}
    constexpr Subject(AttackMode mode) : Subject(CommandId::SET_ATTACK_MODE, numberOf(mode)) {}
    constexpr Subject(TargetType type) : Subject(CommandId::SET_TARGET, numberOf(type)) {}

    [[nodiscard]] bool covers(const ChipInfo& chip) const {
        // An empty `param` matches every mode, whereas a `param` of 0 matches only mode 0, because
        // the optional is tested for presence and not for its value.
        return chip.category == category && chip.id == id && (!param || chip.param == param);
    }

    ChipCategory category = ChipCategory::CHIP_COMMAND;
    int id;
    std::optional<int> param;
};

// A null caption gives the icon alone. Order matters for attack modes: the row for ceasing fire
// must precede the one for all of `SET_ATTACK_MODE`, which would otherwise take it too.
struct Row {
    Subject subject;
    std::string_view icon;
    Caption caption = nullptr;
};

/// The first row that covers a chip holds.
constexpr Row FACES[] = {
    {ConditionId::IS_ALERT, "chip_alert"},
    {ConditionId::SEE_ENEMY, "chip_see_enemy"},
    {ConditionId::CHECK_HP, "chip_check_hp", percentage},
    {ConditionId::VISIBLE_ENEMY_COUNT, "chip_enemy_count", comparison},
    {ConditionId::CHECK_TARGET_HP, "chip_target_hp", percentage},
    {ConditionId::CHECK_TARGET_DISTANCE, "chip_target_dist", percentage},
    {ConditionId::CHECK_TARGET_DIRECTION, "chip_target_dir", withUnit<direction, TextId::OCLOCK>},
    {ConditionId::CHECK_WAYPOINT_DISTANCE, "chip_wp_distance", waypointDistance},
    {ConditionId::VISIBLE_FRIEND_COUNT, "chip_friend_count", comparison},
    {ConditionId::CHECK_MATCH_TIME, "chip_match_time", withUnit<comparison, TextId::SECOND>},
    {ConditionId::CHECK_TARGET_INDEX, "chip_target_index", comparison},
    {ConditionId::CHECK_SIGNAL, "chip_check_signal", signal},
    {MoveMode::STAND, "chip_stand"},
    {MoveMode::WANDER, "chip_wander"},
    {MoveMode::TRACE, "chip_trace"},
    {MoveMode::RETREAT, "chip_retreat"},
    {MoveMode::EXPLORE, "chip_explore"},
    {MoveMode::PATROL, "chip_patrol"},
    {MoveMode::SIDESTEP, "chip_sidestep"},
    {MoveMode::WAYPOINT, "chip_waypoint", path},
    {MoveMode::PATHFINDING, "chip_pathfinding", waypoint},
    {AttackMode::CEASE_FIRE, "chip_cease_fire"},
    {CommandId::SET_ATTACK_MODE, "chip_fire"},
    {TargetType::NEAREST, "chip_nearest"},
    {TargetType::FARTHEST, "chip_farthest"},
    {TargetType::LOWEST_DURABILITY, "chip_low_hp"},
    {TargetType::HIGHEST_DURABILITY, "chip_high_hp"},
    {TargetType::SPECIAL_TARGET, "chip_target_spec"},
    {CommandId::SET_ALERT_TIME, "chip_alert_time", withUnit<number, TextId::SECOND>},
    {CommandId::SET_AIMING_OFFSET, "chip_aim_offset", number},
    {CommandId::SET_SIGNAL, "chip_send_signal", signal},
};

} // namespace

ChipFace ChipFace::of(const ChipInfo& chip) {
    for (const auto& [subject, icon, caption] : FACES)
        if (subject.covers(chip))
            return caption ? ChipFace{FACE_ICON_TEXT, icon, caption(chip)} : ChipFace{FACE_ICON, icon, {}};

    // These two commands have rows only for single modes, so a chip of theirs that gets here has a
    // parameter that no row knows, and its text stays empty.
    const bool hasUnknownMode = chip.is(CommandId::SET_MOVE_MODE) || chip.is(CommandId::SET_TARGET);
    return {FACE_TEXT, {}, hasUnknownMode ? "" : textOf(chip.id == 0 ? TextId::N_A : chip.nameId)};
}

} // namespace vq
