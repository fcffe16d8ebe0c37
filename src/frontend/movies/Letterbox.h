#pragma once

/// Fitting a movie's picture to the screen. `frame` holds the picture and has its size; each function scales and
/// places it, and returns the black bars to lay over it.

#include "engine/scene/Node.h"

namespace vq {

/// Fills the width, between bars that cover `overlap` points of the picture's top and bottom edge.
[[nodiscard]] engine::Node* letterbox(engine::Node& frame, float overlap);

/// Leaves a bar at each side, clear of a wide screen's rounded corners.
[[nodiscard]] engine::Node* pillarbox(engine::Node& frame);

} // namespace vq
