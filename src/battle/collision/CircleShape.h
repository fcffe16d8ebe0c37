/*
 * Declares the circle used for collision queries, and a segment test that needs no shape object.
 * The circle stores its center relative to a pose, and the queries take that pose as an argument,
 * so moving a body leaves its shape unchanged.
 */
#pragma once

#include "battle/collision/Shape.h"

namespace vq {

/// Whether the segment starts inside the circle or enters it before its end.
[[nodiscard]] bool segmentTouchesCircle(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 center, float radius);

/// The shape of every battle object.
class CircleShape final : public Shape {
public:
    CircleShape(engine::Vec2 center, float radius) : Shape(ShapeType::CIRCLE), center_(center), radius_(radius) {}

    // The copy's memory belongs to `allocator` and must go back there with the size of a
    // `CircleShape`.
    [[nodiscard]] Shape* clone(BlockAllocator& allocator) const override;
    [[nodiscard]] bool containsPoint(const Pose& pose, engine::Vec2 point) const override;
    [[nodiscard]] AABB2D computeAABB(const Pose& pose) const override;
    RayCastResult raycast(const Pose& pose, const RayCastInput2D& input, RayCastOutput2D& out) const override;
    [[nodiscard]] bool intersectSegment(const Pose& pose, engine::Vec2 p1, engine::Vec2 p2,
                                        float thickness) const override;

    [[nodiscard]] engine::Vec2 getCenter() const { return center_; }
    // Changes this shape alone; the tree learns of it through `Body::updateProxy`.
    void setCenter(engine::Vec2 center) { center_ = center; }
    [[nodiscard]] float getRadius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius; }

private:
    engine::Vec2 center_;
    float radius_;
};

} // namespace vq
