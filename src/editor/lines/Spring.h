#pragma once

/// The one elastic motion with which everything in the editor snaps into place.

#include "engine/scene/Node.h"

namespace vq {

/// Starts the motion, in place of one that is under way.
void springTo(engine::Node& node, engine::Vec2 target);
/// Ends the motion and puts the node there at once.
void jumpTo(engine::Node& node, engine::Vec2 target);

/// Makes `target` the node's `home` and takes the node there, unless it is already springing to that very place.
/// A hidden node jumps.
void settle(engine::Node& node, engine::Vec2& home, engine::Vec2 target, bool animated);

} // namespace vq
