#include "battle/collision/EdgeShape.h"

#include "battle/collision/BlockAllocator.h"
#include "battle/collision/CircleShape.h"

using namespace engine;

namespace vq {

namespace {

/// Whether the foot of `point` on the line through `a` and `b` lies between them.
bool isAbreast(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 edge = b - a;
    const float along = (point - a).dot(edge);
    return a != b && along >= 0 && along <= edge.lengthSquared();
}

/// Whether `p` and `q` lie on different sides of the line through `a` and `b`.
bool straddles(Vec2 p, Vec2 q, Vec2 a, Vec2 b) {
    return ((b - a).cross(p - a) < 0) != ((b - a).cross(q - a) < 0);
}

} // namespace

Vec2 edgeNormal(Vec2 a, Vec2 b) {
    return Vec2{b.y - a.y, a.x - b.x}.normalized();
}

bool segmentTouchesEdge(Vec2 p1, Vec2 p2, Vec2 a, Vec2 b, float thickness) {
    if (straddles(p1, p2, a, b) && straddles(a, b, p1, p2))
        return true;
    // Two segments that do not cross are closest at an end of one of them.
    return segmentTouchesCircle(p1, p2, a, thickness) || segmentTouchesCircle(p1, p2, b, thickness) ||
           segmentTouchesCircle(a, b, p1, thickness) || segmentTouchesCircle(a, b, p2, thickness);
}

Shape* EdgeShape::clone(BlockAllocator& allocator) const {
    return allocator.create<EdgeShape>(*this);
}

bool EdgeShape::containsPoint(const Pose& pose, Vec2 point) const {
    return isAbreast(pose.toLocal(point), vertexA_, vertexB_);
}

AABB2D EdgeShape::computeAABB(const Pose& pose) const {
    return AABB2D::spanning(pose.toWorld(vertexA_), pose.toWorld(vertexB_));
}

RayCastResult EdgeShape::raycast(const Pose& pose, const RayCastInput2D& input, RayCastOutput2D& out) const {
    const Vec2 start = pose.toLocal(input.from);
    const Vec2 travel = pose.toLocal(input.to) - start;
    const Vec2 normal = edgeNormal(vertexA_, vertexB_);
    const float approach = normal.dot(travel);
    if (approach == 0)
        return RayCastResult::MISS;
    const float fraction = normal.dot(vertexA_ - start) / approach;
    if (fraction < 0 || fraction > input.maxFraction || !isAbreast(start + travel * fraction, vertexA_, vertexB_))
        return RayCastResult::MISS;
    out = {-pose.directionToWorld(normal), fraction};
    return RayCastResult::HIT;
}

bool EdgeShape::intersectSegment(const Pose& pose, Vec2 p1, Vec2 p2, float thickness) const {
    return segmentTouchesEdge(pose.toLocal(p1), pose.toLocal(p2), vertexA_, vertexB_, thickness);
}

} // namespace vq
