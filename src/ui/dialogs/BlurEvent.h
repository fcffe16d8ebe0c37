#pragma once

#include "engine/base/Event.h"

namespace vq {

/// Sent by a dialog that has closed. A screen that put its blur layer under the dialog takes it away.
inline engine::Event<> EVENT_HIDE_BLUR_LAYER{"EVENT_HIDE_BLUR_LAYER"};

} // namespace vq
