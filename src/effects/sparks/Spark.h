#pragma once

/// The flight of sparks as plain values. Lengths are in points and times in seconds.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <optional>
#include <span>
#include <vector>

namespace vq {

/// What a burst is made of. Angles are in degrees, counter-clockwise from +x; a variance counts to either side.
struct SparkBurst {
    int totalSparks = 10;
    float speedVariance = 500;
    float angle = 0;
    float angleVariance = 360;
    engine::ColorF color{1, 1, 0.2f, 1};
    float size = 4;
};

struct Spark {
    /// From the point where the burst was emitted.
    engine::Vec2 offset;
    engine::Vec2 velocity;
    float alpha = 0;
    float deltaAlpha = 0;
    float size = 0;
    float deltaSize = 0;
    float timeToLive = 0;
    /// How long it still falls slowly before it meets the ground.
    float bounceDelay = 0;
    /// The height at which it has landed.
    std::optional<float> groundY;

    [[nodiscard]] bool isAlive() const { return timeToLive > 0; }
    void fly(float dt);
    void bounce(float dt);
};

using SparkData = std::vector<Spark>;

/// Launches every one of `sparks` anew.
void emitSparks(std::span<Spark> sparks, const SparkBurst& burst);

/// One step. A spark that runs out becomes the twin of the last living one, so a burst brightens as it thins.
void advanceSparks(std::span<Spark> sparks, float dt);

} // namespace vq
