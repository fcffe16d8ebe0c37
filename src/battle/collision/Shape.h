#pragma once

#include "battle/collision/AABB2D.h"
#include "battle/collision/Pose.h"
#include "battle/collision/RayCast.h"

namespace vq {

class BlockAllocator;
class Body;
class ShapeProxy;

enum class ShapeType { CIRCLE = 1, EDGE, POLYGON };

/// An outline in a body's own frame. Every test takes the body's pose and works with world points.
/// A body keeps a copy of the shape it is given, so the caller's may be a temporary.
class Shape {
public:
    virtual ~Shape() = default;

    /// A copy in a block of `allocator`, to be given back through `SimpleWorld::destroyShape`.
    [[nodiscard]] virtual Shape* clone(BlockAllocator& allocator) const = 0;

    [[nodiscard]] virtual bool containsPoint(const Pose& pose, engine::Vec2 point) const = 0;
    [[nodiscard]] virtual AABB2D computeAABB(const Pose& pose) const = 0;
    virtual RayCastResult raycast(const Pose& pose, const RayCastInput2D& input, RayCastOutput2D& out) const = 0;
    /// Whether the segment comes within `thickness` of the shape.
    [[nodiscard]] virtual bool intersectSegment(const Pose& pose, engine::Vec2 p1, engine::Vec2 p2,
                                                float thickness) const = 0;

    [[nodiscard]] ShapeType getShapeType() const { return shapeType_; }

    /// Both are null except on a body's own copy.
    [[nodiscard]] Body* getBody() const { return body_; }
    [[nodiscard]] ShapeProxy* getShapeProxy() const { return shapeProxy_; }
    void setBody(Body* body) { body_ = body; }
    void setShapeProxy(ShapeProxy* proxy) { shapeProxy_ = proxy; }

protected:
    explicit Shape(ShapeType type) : shapeType_(type) {}
    /// A copy belongs to no body.
    Shape(const Shape& other) : shapeType_(other.shapeType_) {}

private:
    const ShapeType shapeType_;
    Body* body_ = nullptr;
    ShapeProxy* shapeProxy_ = nullptr;
};

} // namespace vq
