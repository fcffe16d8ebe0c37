#pragma once

#include "battle/collision/AABB2D.h"

namespace vq {

/// A segment widened on every side, in the form that rules out boxes quickly.
class Corridor {
public:
    Corridor(engine::Vec2 from, engine::Vec2 to, float halfWidth)
        : bounds_(AABB2D::spanning(from, to).enlargedBy(halfWidth)), from_(from), direction_((to - from).normalized()),
          halfWidth_(halfWidth) {}

    /// False only when nothing inside `box` can touch the corridor.
    [[nodiscard]] bool mayTouch(const AABB2D& box) const {
        if (!aabbOverlap(bounds_, box))
            return false;
        const engine::Vec2 half = box.halfExtents();
        const float reachAcross = std::abs(direction_.y) * half.x + std::abs(direction_.x) * half.y;
        return std::abs(direction_.cross(from_ - box.center())) - reachAcross <= halfWidth_;
    }

private:
    AABB2D bounds_;
    engine::Vec2 from_;
    engine::Vec2 direction_;
    float halfWidth_;
};

} // namespace vq
