#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace vq {

/// The values are the turn of the arrow's picture, in degrees.
enum class Pointing { RIGHT = 0, DOWN = 90, LEFT = 180, UP = -90 };

/// How far the arrow reaches back from its tip, bob included, and how wide it is across.
float guideArrowReach();
float guideArrowBreadth();

/// The arrow that shows the player where to tap. It bobs for ever, away from `tip` and back.
engine::Node* createGuideArrow(engine::Vec2 tip, Pointing pointing);

} // namespace vq
