#pragma once

#include "engine/widget/Button.h"

namespace vq {

/// Gives the last item of a drop-down list its own pictures: no dividing line below, and the panel's cut corner.
inline void dressAsLastItem(engine::Button* item) {
    item->loadTextures("common/transparent_bg.png", "common/item_light_last.png", "common/item_hover_last.png", {});
}

} // namespace vq
