#pragma once

#include "battle/collision/Shape.h"

namespace vq {

/// The unit normal on the right of the way from `a` to `b`: outward on a counter-clockwise outline.
[[nodiscard]] engine::Vec2 edgeNormal(engine::Vec2 a, engine::Vec2 b);

/// Whether the segment from `p1` to `p2` comes within `thickness` of the edge from `a` to `b`.
[[nodiscard]] bool segmentTouchesEdge(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 a, engine::Vec2 b,
                                      float thickness);

/// A line between two vertices. Having no inside, it contains the points that lie abreast of it.
class EdgeShape final : public Shape {
public:
    EdgeShape(engine::Vec2 a, engine::Vec2 b) : Shape(ShapeType::EDGE), vertexA_(a), vertexB_(b) {}

    [[nodiscard]] Shape* clone(BlockAllocator& allocator) const override;
    [[nodiscard]] bool containsPoint(const Pose& pose, engine::Vec2 point) const override;
    [[nodiscard]] AABB2D computeAABB(const Pose& pose) const override;
    RayCastResult raycast(const Pose& pose, const RayCastInput2D& input, RayCastOutput2D& out) const override;
    [[nodiscard]] bool intersectSegment(const Pose& pose, engine::Vec2 p1, engine::Vec2 p2,
                                        float thickness) const override;

    [[nodiscard]] engine::Vec2 getVertexA() const { return vertexA_; }
    void setVertexA(engine::Vec2 vertex) { vertexA_ = vertex; }
    [[nodiscard]] engine::Vec2 getVertexB() const { return vertexB_; }
    void setVertexB(engine::Vec2 vertex) { vertexB_ = vertex; }

private:
    engine::Vec2 vertexA_;
    engine::Vec2 vertexB_;
};

} // namespace vq
