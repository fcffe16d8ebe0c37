#pragma once

/// Curves from progress in time (0 to 1) to progress in value. Each gives 0 at 0 and 1 at 1.

#include <functional>

namespace engine::ease {

using Curve = std::function<float(float)>;

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float backOut(float t);

/// t to the power `rate`.
Curve in(float rate);
Curve elasticOut(float period = 0.3f);

} // namespace engine::ease
