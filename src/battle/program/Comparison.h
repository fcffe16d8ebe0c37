#pragma once

/// How a condition chip compares a robot's answer with the number on the chip.

#include "core/chips/ChipVocabulary.h"

#include <cmath>
#include <compare>
#include <limits>

namespace vq {

/// The answer to a question that has none, such as the distance to a target when there is no target.
template <class Number>
inline constexpr Number NO_VALUE = std::numeric_limits<Number>::max();

/// Whether two numbers in that order satisfy `op`. An unknown operator never holds.
constexpr bool holds(ComparisonOp op, std::partial_ordering order) {
    switch (op) {
    case ComparisonOp::OP_LESS_THAN: return std::is_lt(order);
    case ComparisonOp::OP_GREATER_THAN: return std::is_gt(order);
    case ComparisonOp::OP_LESS_OR_EQ: return std::is_lteq(order);
    case ComparisonOp::OP_GREATER_OR_EQ: return std::is_gteq(order);
    case ComparisonOp::OP_EQUAL: return std::is_eq(order);
    case ComparisonOp::OP_NOT_EQUAL: return std::is_neq(order);
    }
    return false;
}

inline std::partial_ordering compareWithin(float a, float b, float tolerance) {
    return std::abs(a - b) <= tolerance ? std::partial_ordering::equivalent : a <=> b;
}

} // namespace vq
