/*
 * Runs two separate generators for the whole program, seeded from the clock until a fixed seed
 * replaces both.
 */
#include "engine/base/Random.h"

#include <chrono>

namespace engine {
namespace {

std::uint64_t clockSeed() {
    return std::chrono::system_clock::now().time_since_epoch().count();
}

Random shared{clockSeed()};
// The inverted seed gives this generator a different sequence from `shared`.
Random plain{~clockSeed()};
bool seedIsFixed = false;

} // namespace

int Random::next() {
    // SplitMix64: neighbouring seeds give unrelated sequences.
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // Keeps the top 31 bits, so the result is never negative.
    return static_cast<int>(bits >> 33);
}

int Random::between(int low, int high) {
    // Returns without drawing, so the sequence does not advance.
    if (high <= low)
        return low;
    const std::uint64_t count = std::int64_t{high} - low + 1;
    // Scales the draw instead of taking a remainder: for 1 to 6, a draw of 2^30 gives 1 + 3 = 4.
    return static_cast<int>(low + static_cast<std::int64_t>(next() * count >> 31));
}

float Random::unit() {
    // 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(next() >> 7) * 0x1p-24f;
}

Random& sharedRandom() {
    return shared;
}

Random& plainRandom() {
    return plain;
}

void seedPlainRandomFromClock() {
    if (!seedIsFixed)
        plain = Random(clockSeed());
}

void fixRandomSeed(std::uint64_t seed) {
    shared = Random(seed);
    plain = Random(~seed);
    seedIsFixed = true;
}

} // namespace engine
