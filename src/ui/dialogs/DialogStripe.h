#pragma once

#include "engine/render/Sprite.h"

namespace vq {

/// The striped, faintly glowing face of a dialog's panel, which owns it.
class DialogStripe : public engine::Sprite {
public:
    /// Raises the panel's children by one and lays a stripe beneath them at z 0, `margin` points inside the edges.
    static DialogStripe* addTo(engine::Node* panel, float margin);
    bool init(float margin);

    /// Follows the panel's size after it has changed.
    void fitPanel();
};

} // namespace vq
