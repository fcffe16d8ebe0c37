#pragma once

#include "battle/collision/IntrusiveList.h"
#include "battle/collision/Shape.h"

namespace vq {

class DynamicTree;

/// Ties one shape of a body to its leaf in the collision tree. The world makes and destroys it, with the shape.
class ShapeProxy : public ListLink<ShapeProxy> {
public:
    /// Enters `tree` at the body's pose.
    ShapeProxy(Body* body, Shape* shape, DynamicTree& tree);
    ShapeProxy(const ShapeProxy&) = delete;
    ShapeProxy& operator=(const ShapeProxy&) = delete;

    /// Leaves `tree`.
    void destroyProxy(DynamicTree& tree);
    /// Follows the body to `pose`; true when the leaf had to move.
    bool synchronize(DynamicTree& tree, const Pose& pose, engine::Vec2 displacement);

    // The shape's tests, at the body's pose.
    [[nodiscard]] bool containPoint(engine::Vec2 point) const;
    RayCastResult raycast(const RayCastInput2D& input, RayCastOutput2D& out) const;
    [[nodiscard]] bool querySegment(engine::Vec2 p1, engine::Vec2 p2, float thickness) const;

    [[nodiscard]] Shape* getShape() const { return shape_; }
    void setShape(Shape* shape) { shape_ = shape; }
    [[nodiscard]] Body* getBody() const { return body_; }
    void setBody(Body* body) { body_ = body; }
    [[nodiscard]] const AABB2D& tightBox() const { return tightBox_; }
    /// The leaf; -1 once the proxy has left the tree.
    [[nodiscard]] int proxyId() const { return proxyId_; }

private:
    Shape* shape_;
    Body* body_;
    AABB2D tightBox_;
    int proxyId_;
};

} // namespace vq
