#pragma once

#include "engine/scene/Node.h"

namespace vq {

/// The bobbing mark under a caption that waits for a tap. It starts fully transparent.
engine::Node* createTapIndicator(engine::Vec2 position);

} // namespace vq
