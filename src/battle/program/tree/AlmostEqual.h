#pragma once

/// Whether two floats are at most `maxUlps` representable values apart, in three degrees of care.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace vq::BehaviorTree {

/// Compares the bit patterns, and so sees a gulf between the two signs.
inline bool AlmostEqualUlps(float a, float b, int maxUlps) {
    return a == b || std::abs(std::int64_t{std::bit_cast<std::int32_t>(a)} - std::bit_cast<std::int32_t>(b)) <= maxUlps;
}

/// Counts across zero as well.
inline bool AlmostEqual2sComplement(float a, float b, int maxUlps) {
    const auto rank = [](float value) -> std::int64_t {
        const auto bits = std::bit_cast<std::int32_t>(value);
        return bits < 0 ? std::numeric_limits<std::int32_t>::min() - bits : bits;
    };
    return std::abs(rank(a) - rank(b)) <= maxUlps;
}

/// Infinities, NaNs and numbers of different sign are close to nothing but what equals them.
inline bool AlmostEqualUlpsFinal(float a, float b, int maxUlps) {
    if (!std::isfinite(a) || !std::isfinite(b) || std::signbit(a) != std::signbit(b))
        return a == b;
    return AlmostEqual2sComplement(a, b, maxUlps);
}

} // namespace vq::BehaviorTree
