#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

/// A further orthographic view of the visible size, whose lower left corner is where this node is. It draws the nodes
/// of its scene whose camera mask shares a bit with its own, before the default camera draws the rest.
class Camera : public Node {
public:
    static constexpr unsigned FIRST_USER_MASK = 2;

    static Camera* create(unsigned mask = FIRST_USER_MASK) { return make<Camera>(mask); }
    ~Camera() override;
    bool init(unsigned mask);

    [[nodiscard]] unsigned mask() const { return mask_; }

    /// The shown cameras below `scene`, oldest first.
    static std::vector<const Camera*> allIn(const Node& scene);

private:
    unsigned mask_ = FIRST_USER_MASK;
};

} // namespace engine
