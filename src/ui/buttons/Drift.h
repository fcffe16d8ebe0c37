#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace vq {

/// One leg of the slow floating of the level map's buttons: an eased move from `from` to a random point at most
/// `reachX` and `reachY` whole points from `home`.
engine::Action* driftStep(engine::Vec2 from, engine::Vec2 home, int reachX, int reachY);

} // namespace vq
