#pragma once

/// The words of the chip language. The numbers are stored in programs, maps and saves, so they never change.

#include <bitset>
#include <cassert>
#include <cstddef>
#include <vector>

namespace vq {

enum class ChipCategory : int { CHIP_CONDITION = 1, CHIP_COMMAND = 2 };

enum class ConditionId : int {
    IS_ALERT = 1,
    SEE_ENEMY = 2,
    CHECK_HP = 4,
    VISIBLE_ENEMY_COUNT = 6,
    CHECK_TARGET_HP = 7,
    CHECK_TARGET_DISTANCE = 9,
    CHECK_TARGET_DIRECTION = 10,
    CHECK_WAYPOINT_DISTANCE = 11,
    VISIBLE_FRIEND_COUNT = 12,
    CHECK_MATCH_TIME = 13,
    CHECK_TARGET_INDEX = 14,
    CHECK_SIGNAL = 15,
};

enum class CommandId : int {
    SET_MOVE_MODE = 1,
    SET_ATTACK_MODE = 2,
    SET_TARGET = 3,
    SET_ALERT_TIME = 4,
    SET_AIMING_OFFSET = 5,
    SET_SIGNAL = 6,
};

enum class MoveMode : int {
    STAND = 0,
    WANDER = 1,
    TRACE = 2,
    RETREAT = 3,
    EXPLORE = 5,
    PATROL = 6,
    SIDESTEP = 7,
    WAYPOINT = 8,
    PATHFINDING = 9,
};

enum class AttackMode : int { CEASE_FIRE = 0, NORMAL_ATTACK = 1, SKILL_ATTACK = 2 };

enum class TargetType : int {
    NEAREST = 0,
    FARTHEST = 1,
    LOWEST_DURABILITY = 2,
    HIGHEST_DURABILITY = 3,
    SPECIAL_TARGET = 6,
};

enum class ComparisonOp : int {
    OP_LESS_THAN = 0,
    OP_GREATER_THAN = 1,
    OP_LESS_OR_EQ = 2,
    OP_GREATER_OR_EQ = 3,
    OP_EQUAL = 4,
    OP_NOT_EQUAL = 5,
};

/// Which parameters a chip has, and so which editor it gets.
enum class ChipParamType : int {
    PARAM_NONE = 0,
    PARAM_SELECT_MODE = 1,       ///< `param`
    PARAM_CHECK_PERCENT = 2,     ///< `op`, `param`
    PARAM_CHECK_VALUE = 3,       ///< `op`, `param`
    PARAM_SET_VALUE = 4,         ///< `param`
    PARAM_WAYPOINT_DISTANCE = 5, ///< `data`, `op`, `param`
    PARAM_SET_SIGNAL = 6,        ///< `param`, `data`
    PARAM_CHECK_SIGNAL = 7,      ///< `param`, `data`
};

/// The parts of the program editor that a map can switch off.
enum EditorModule : int {
    MODULE_TAGS = 1,
    MODULE_CLIPBOARD = 2,
    MODULE_UNDO = 3,
    MODULE_ADD_LINE = 4,
    MODULE_CONDITIONS = 5,
    MODULE_INDENT = 6,
    MODULE_LINE_OPS = 7,
    MODULE_WAYPOINT_END_OP = 8,
};

/// The stored number of a word.
template <class Word>
constexpr int numberOf(Word word) {
    return static_cast<int>(word);
}

/// One more than the largest number of a kind of word. The chip catalogue's tables hold every word, and fail to
/// compile when one of them goes past its limit or falls short of it.
template <class Word>
inline constexpr int WORD_LIMIT = 0;
template <>
inline constexpr int WORD_LIMIT<ConditionId> = numberOf(ConditionId::CHECK_SIGNAL) + 1;
template <>
inline constexpr int WORD_LIMIT<CommandId> = numberOf(CommandId::SET_SIGNAL) + 1;
template <>
inline constexpr int WORD_LIMIT<MoveMode> = numberOf(MoveMode::PATHFINDING) + 1;
template <>
inline constexpr int WORD_LIMIT<AttackMode> = numberOf(AttackMode::SKILL_ATTACK) + 1;
template <>
inline constexpr int WORD_LIMIT<TargetType> = numberOf(TargetType::SPECIAL_TARGET) + 1;
template <>
inline constexpr int WORD_LIMIT<ComparisonOp> = numberOf(ComparisonOp::OP_NOT_EQUAL) + 1;

/// Whether a stored number names a word of the kind at all; it may still be one that the game lacks (move mode 4).
template <class Word>
constexpr bool isInRange(int number) {
    return number >= 0 && number < WORD_LIMIT<Word>;
}

/// A set of words of one kind. Asking with a word that the kind lacks is a programmer's mistake, and asserts; a
/// number from a file is checked with `insertNumber`.
template <class Word>
class WordSet {
public:
    [[nodiscard]] bool contains(Word word) const { return bits_.test(indexOf(word)); }
    /// False when the word was in the set already.
    bool insert(Word word) {
        const std::size_t index = indexOf(word);
        const bool isNew = !bits_.test(index);
        bits_.set(index);
        return isNew;
    }
    /// Ignores a number that names no word of the kind; false then, as when the word was in the set already.
    bool insertNumber(int number) { return isInRange<Word>(number) && insert(Word{number}); }
    [[nodiscard]] bool empty() const { return bits_.none(); }
    void clear() { bits_.reset(); }
    /// In ascending order.
    [[nodiscard]] std::vector<int> numbers() const {
        std::vector<int> numbers;
        for (int number = 0; number < WORD_LIMIT<Word>; ++number)
            if (bits_.test(static_cast<std::size_t>(number)))
                numbers.push_back(number);
        return numbers;
    }

private:
    static std::size_t indexOf(Word word) {
        assert(isInRange<Word>(numberOf(word)));
        return static_cast<std::size_t>(numberOf(word));
    }

    std::bitset<WORD_LIMIT<Word>> bits_;
};

} // namespace vq
