/*
 * Creates and destroys bodies, shapes and proxies, all through one allocator. The helpers that
 * make a body with a shape build that shape as a local or temporary, since `createShapeProxy`
 * clones what it is given. Destruction undoes the ties to node, list and tree before the memory
 * they point to is given back.
 */
#include "battle/collision/SimpleWorld.h"

#include "battle/collision/CircleShape.h"
#include "battle/collision/EdgeShape.h"
#include "battle/collision/NodeBody.h"
#include "battle/collision/PolygonShape.h"

using namespace engine;

namespace vq {

Body* SimpleWorld::createBody(const BodyDef& def) {
    Body* body = allocator_.create<Body>(def, this);
    bodyList_.pushFront(body);
    return body;
}

Body* SimpleWorld::createBodyWith(const BodyDef& def, const Shape& shape) {
    Body* body = createBody(def);
    body->addShape(&shape);
    return body;
}

Body* SimpleWorld::createCircleBody(const BodyDef& def, Vec2 center, float radius) {
    return createBodyWith(def, CircleShape(center, radius));
}

Body* SimpleWorld::createBoxBody(const BodyDef& def, const Rect& rect) {
    PolygonShape box;
    box.setAsBox(rect);
    return createBodyWith(def, box);
}

Body* SimpleWorld::createEdgeBody(const BodyDef& def, Vec2 a, Vec2 b) {
    return createBodyWith(def, EdgeShape(a, b));
}

Body* SimpleWorld::createPolygonBody(const BodyDef& def, std::span<const Vec2> vertices) {
    return createBodyWith(def, PolygonShape(vertices));
}

void SimpleWorld::destroyBody(Body* body) {
    if (!body)
        return;
    // The node must hear of it while the body still exists, or it would keep a dangling pointer.
    if (NodeBody* holder = body->getUserData())
        holder->forgetBody(body);
    // Unlinking reads the links inside the body, so it comes before the destruction.
    bodyList_.remove(body);
    allocator_.destroy(body);
}

void SimpleWorld::destroyAllBodies() {
    // Each pass unlinks the first body, so the loop asks for the first again instead of reading
    // `next` from a destroyed one.
    while (Body* body = bodyList_.first())
        destroyBody(body);
}

ShapeProxy* SimpleWorld::createShapeProxy(Body* body, const Shape& shape) {
    return allocator_.create<ShapeProxy>(body, shape.clone(allocator_), tree);
}

// The proxy goes last: it leads to the shape and holds the leaf's id.
void SimpleWorld::destrotShapeProxy(ShapeProxy* proxy) {
    destroyShape(proxy->getShape());
    proxy->destroyProxy(tree);
    allocator_.destroy(proxy);
}

void SimpleWorld::destroyShape(Shape* shape) {
    // The allocator is handed the concrete type that `clone` created, which a `Shape` pointer
    // alone does not tell.
    switch (shape->getShapeType()) {
    case ShapeType::CIRCLE: return allocator_.destroy(static_cast<CircleShape*>(shape));
    case ShapeType::EDGE: return allocator_.destroy(static_cast<EdgeShape*>(shape));
    case ShapeType::POLYGON: return allocator_.destroy(static_cast<PolygonShape*>(shape));
    }
}

} // namespace vq
