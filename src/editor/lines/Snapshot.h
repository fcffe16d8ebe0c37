#pragma once

#include "engine/render/RenderTexture.h"

namespace vq {

/// A still picture of `area` of a visible node's own space, centred on the picture's position.
inline engine::RenderTexture* snapshotOf(engine::Node& node, const engine::Rect& area) {
    engine::RenderTexture* picture = engine::RenderTexture::create(area.size);
    picture->capture(node, engine::Transform::of(-area.origin) * node.transformToParent().inverse());
    return picture;
}

} // namespace vq
