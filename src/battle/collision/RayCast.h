#pragma once

/// The question and the answer of a ray cast. Fractions run from 0 at `from` to 1 at `to`.

#include "engine/base/Geometry.h"

namespace vq {

struct RayCastInput2D {
    engine::Vec2 from;
    engine::Vec2 to;
    float maxFraction = 1; ///< What lies beyond is not tested.

    [[nodiscard]] constexpr engine::Vec2 pointAt(float fraction) const { return from + (to - from) * fraction; }
};

struct RayCastOutput2D {
    engine::Vec2 normal;
    float fraction = 0;
};

enum class RayCastResult {
    STARTS_INSIDE, ///< The output is all zero.
    MISS,          ///< The output is untouched.
    HIT,
};

} // namespace vq
