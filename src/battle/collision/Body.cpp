/*
 * Holds a body's pose and its list of shape proxies, and passes each change of pose on to the
 * world's tree. The world makes and destroys the proxies, while the body links and unlinks them.
 * Position, motion and rotation all end in `updateProxy`.
 */
#include "battle/collision/Body.h"

#include "battle/collision/SimpleWorld.h"

#include <cassert>

using namespace engine;

namespace vq {

Body::Body(const BodyDef& def, SimpleWorld* world)
    : pose_{.position = def.position}, linearVelocity_(def.linearVelocity), userData_(def.userData), world_(world),
      tags_(def.tags) {
    // No shape is linked yet, so this sets the angle and its pair without touching the tree.
    setRotation(def.angle);
}

Body::~Body() {
    while (proxyList_.first())
        removeShape(getFirstShape());
}

ShapeProxy* Body::addShape(const Shape* shape) {
    if (!shape)
        return nullptr;
    ShapeProxy* proxy = world_->createShapeProxy(this, *shape);
    proxyList_.pushFront(proxy);
    return proxy;
}

void Body::removeShape(const Shape* shape) {
    ShapeProxy* proxy = shape->getShapeProxy();
    if (!proxy)
        return;
    assert(proxy->getBody() == this);
    // Unlinked while the proxy still exists, because the destructor's loop goes by the list's
    // first entry.
    proxyList_.remove(proxy);
    world_->destrotShapeProxy(proxy);
}

std::optional<AABB2D> Body::computeAABB() const {
    std::optional<AABB2D> all;
    for (const ShapeProxy* proxy = proxyList_.first(); proxy; proxy = proxy->next()) {
        const AABB2D box = proxy->getShape()->computeAABB(pose_);
        // The first box starts the union, so no empty box at the origin gets into it.
        all = all ? all->unitedWith(box) : box;
    }
    return all;
}

void Body::setPosition(Vec2 position) {
    pose_.position = position;
    updateProxy({});
}

void Body::move(Vec2 displacement) {
    pose_.position += displacement;
    updateProxy(displacement);
}

void Body::setRotation(float degrees) {
    angle_ = degrees;
    pose_.rotationPair = Vec2::fromAngle(-toRadians(degrees));
    updateProxy({});
}

void Body::updateProxy(Vec2 displacement) {
    for (ShapeProxy* proxy = proxyList_.first(); proxy; proxy = proxy->next())
        proxy->synchronize(world_->tree, pose_, displacement);
}

} // namespace vq
