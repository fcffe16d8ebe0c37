#pragma once

/// The sides of the screens that scroll through levels.

#include "engine/scene/Node.h"

namespace vq {

/// The points that such a screen leaves free on each side: none, unless the screen is wide.
float sideInset();
/// How far from each side of the screen something stands before it is no longer faded at all.
float fadedSideWidth();

/// The opacity of something centred at `x` on a screen `width` points wide. It falls to nothing towards either side.
std::uint8_t edgeOpacity(float x, float width, bool wideScreen);

/// Gives a node the opacity of its place on the screen. It must have a parent.
void fadeAtEdges(engine::Node& node);

} // namespace vq
