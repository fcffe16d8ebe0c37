#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/io/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What a particle file says (docs/content-formats.md). Lengths are points, times seconds and angles degrees.
struct ParticleSettings {
    static constexpr int MAX_COUNT = 4096;

    /// A value that each particle draws anew, up to `variance` away from `mean`.
    struct Varying {
        float mean = 0;
        float variance = 0;
    };

    /// Nothing, and the reason in `error`, when a member is unknown, mistyped or out of range.
    static std::optional<ParticleSettings> read(JsonView file, std::string& error);

    std::string texture;
    /// The texture holds this many pictures side by side, and each particle shows one.
    int pictures = 1;
    bool additive = true;

    /// The most particles alive at once.
    int count = 0;
    /// Particles a second; when 0, as many as keep `count` alive.
    float rate = 0;
    Varying life{1, 0};
    /// How far from the system's position a particle may start, on each axis.
    Vec2 spread;

    /// Counter-clockwise from +x.
    Varying direction;
    Varying speed;
    Vec2 gravity;
    /// How far a particle swings from side to side, and how long one swing there and back takes.
    float sway = 0;
    float swayPeriod = 1;

    Varying scale{1, 0};
    /// The scale at the end of a life, as a multiple of that at its start.
    float growth = 1;
    /// Clockwise.
    Varying rotation;
    Varying spin;

    /// Each particle takes one of them.
    std::vector<Color3> colors{colors::WHITE};
    Varying opacity{1, 0};
    /// The shares of a life spent fading in and out.
    float fadeIn = 0.25f;
    float fadeOut = 0.25f;
};

} // namespace engine
