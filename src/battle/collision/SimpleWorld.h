#pragma once

#include "battle/collision/BlockAllocator.h"
#include "battle/collision/DynamicTree.h"

#include <span>

namespace engine {
class DrawNode;
}

namespace vq {

/// The battle's collision world: it owns the bodies and indexes their shapes, and moves nothing by itself.
/// It may end before the nodes that hold its bodies; they are then left without one.
class SimpleWorld {
public:
    SimpleWorld() = default;
    ~SimpleWorld() { destroyAllBodies(); }

    /// A body without a shape.
    Body* createBody(const BodyDef& def);
    Body* createCircleBody(const BodyDef& def, engine::Vec2 center, float radius);
    Body* createBoxBody(const BodyDef& def, const engine::Rect& rect);
    Body* createEdgeBody(const BodyDef& def, engine::Vec2 a, engine::Vec2 b);
    Body* createPolygonBody(const BodyDef& def, std::span<const engine::Vec2> vertices);

    /// Null is ignored.
    void destroyBody(Body* body);
    void destroyAllBodies();

    /// The newest body, from which `next` leads to all others.
    [[nodiscard]] Body* bodyList() const { return bodyList_.first(); }

    // For `Body`, which keeps the list of its proxies.
    ShapeProxy* createShapeProxy(Body* body, const Shape& shape);
    void destrotShapeProxy(ShapeProxy* proxy);
    void destroyShape(Shape* shape);

    /// An index has nothing to integrate and nothing to show.
    void update(float /*dt*/) {}
    void debugDraw(engine::DrawNode* /*canvas*/) {}

    /// Where the queries are.
    DynamicTree tree;

private:
    Body* createBodyWith(const BodyDef& def, const Shape& shape);

    BlockAllocator allocator_;
    IntrusiveList<Body> bodyList_;
};

} // namespace vq
