#pragma once

#include <cstdint>

namespace engine {

/// A small seedable generator that gives the same numbers on every platform.
class Random {
public:
    /// The largest value of `next`.
    static constexpr int MAX = 0x7fffffff;

    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// 0 to `MAX`.
    int next();
    /// `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high);
    /// From `low` up to `high`.
    float between(float low, float high) { return low + (high - low) * unit(); }
    /// From 0 up to 1.
    float unit();
    /// From -1 up to 1.
    float signedUnit() { return unit() * 2 - 1; }
    /// One of the items of an array or vector, which must not be empty.
    template <class List>
    const auto& pick(const List& items) {
        return items[between(0, static_cast<int>(items.size()) - 1)];
    }

private:
    std::uint64_t state_;
};

/// The generator behind nearly every random choice of the game. Drawing code must not use it, nor `plainRandom`.
Random& sharedRandom();

/// The second generator. It stands in for the C library's, whose state any system library may disturb.
Random& plainRandom();

/// Starts `plainRandom` afresh from the clock, unless `fixRandomSeed` has been called.
void seedPlainRandomFromClock();

/// Starts both generators from `seed`, so that a run can be repeated. Otherwise they start from the clock.
void fixRandomSeed(std::uint64_t seed);

} // namespace engine
