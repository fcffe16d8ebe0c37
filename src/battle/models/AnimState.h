#pragma once

namespace vq {

/// What a robot asks its model to show.
enum AnimState { ANIM_NONE, ANIM_IDLE, ANIM_MOVING, ANIM_DESTROYED };

} // namespace vq
