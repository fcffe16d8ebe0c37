/*
 * Enters a shape in the tree as a leaf that leads back to this proxy, keeps its box up to date and
 * runs the exact tests at the body's current pose.
 */
#include "battle/collision/ShapeProxy.h"

#include "battle/collision/DynamicTree.h"

using namespace engine;

namespace vq {

// `createProxy` reads `tightBox_`, so that member must stay declared before `proxyId_`: members
// are initialized in order of declaration.
ShapeProxy::ShapeProxy(Body* body, Shape* shape, DynamicTree& tree)
    : shape_(shape), body_(body), tightBox_(shape->computeAABB(body->pose())),
      proxyId_(tree.createProxy(tightBox_, this, body->tags())) {
    shape->setBody(body);
    shape->setShapeProxy(this);
}

void ShapeProxy::destroyProxy(DynamicTree& tree) {
    tree.destroyProxy(proxyId_);
    proxyId_ = DynamicTree::NO_NODE;
}

bool ShapeProxy::synchronize(DynamicTree& tree, const Pose& pose, Vec2 displacement) {
    // The tight box is refreshed even when the leaf can stay.
    tightBox_ = shape_->computeAABB(pose);
    return tree.moveProxy(proxyId_, tightBox_, displacement);
}

bool ShapeProxy::containPoint(Vec2 point) const {
    return shape_->containsPoint(body_->pose(), point);
}

RayCastResult ShapeProxy::raycast(const RayCastInput2D& input, RayCastOutput2D& out) const {
    return shape_->raycast(body_->pose(), input, out);
}

bool ShapeProxy::querySegment(Vec2 p1, Vec2 p2, float thickness) const {
    return shape_->intersectSegment(body_->pose(), p1, p2, thickness);
}

} // namespace vq
