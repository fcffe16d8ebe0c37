/*
 * Offers plain curves and factories whose curves carry their parameter with them.
 */
#include "engine/action/Ease.h"

#include "engine/base/Geometry.h"

namespace engine::ease {

float sineIn(float t) {
    return 1 - std::cos(t * PI / 2);
}

float sineOut(float t) {
    return std::sin(t * PI / 2);
}

float sineInOut(float t) {
    return (1 - std::cos(t * PI)) / 2;
}

float backOut(float t) {
    constexpr float OVERSHOOT = 1.70158f; // Ten per cent.
    const float rest = t - 1;
    // At t = 0.5 this gives about 1.09, so the target is passed before half time.
    return rest * rest * ((OVERSHOOT + 1) * rest + OVERSHOOT) + 1;
}

Curve in(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

Curve elasticOut(float period) {
    // The ripple has not fully died away at 1, so the end value is forced.
    return [period](float t) { return t == 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * 2 * PI / period); };
}

} // namespace engine::ease
