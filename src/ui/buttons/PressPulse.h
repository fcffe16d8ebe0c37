#pragma once

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace vq {

/// Has `picture` swell to `scale` while it fades, and then remove itself.
inline void runPressPulse(engine::Node* picture, float scale, float seconds) {
    namespace act = engine::act;
    picture->runAction(
        act::sequence({act::together({act::scaleTo(seconds, scale), act::fadeOut(seconds)}), act::removeSelf()}));
}

} // namespace vq
