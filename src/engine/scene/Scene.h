#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node of the visible size at the origin; its anchor, the centre, is only the pivot for scaling.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

/// The root of a screen. The frame driver owns the running one.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }

    /// A new scene whose only child is `content`.
    static Scene* holding(Node* content);
};

} // namespace engine
