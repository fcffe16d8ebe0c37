/*
 * Runs the exact shape test behind a tree leaf and turns its outcome into the number that steers
 * the rest of the ray cast.
 */
#include "battle/collision/RayCastCallback.h"

#include "battle/collision/DynamicTree.h"

using namespace engine;

namespace vq {

namespace {

/// Stands for a hit at the ray's very start, since 0 would read as `RAY_STOP`.
constexpr float INSIDE_FRACTION = 1e-5f;

} // namespace

float ShapeRayCastCallback::raycastCallback(const RayCastInput2D& input, int leaf) const {
    RayCastOutput2D hit;
    const RayCastResult result = tree_.getUserData(leaf)->raycast(input, hit);
    if (result == RayCastResult::MISS)
        return RAY_PASS;
    return result == RayCastResult::HIT ? hit.fraction : INSIDE_FRACTION;
}

float ShapeRayCastCallback::raycastCallback(const RayHitFunction& onHit, const RayCastInput2D& input, int leaf) const {
    const ShapeProxy* proxy = tree_.getUserData(leaf);
    RayCastOutput2D hit;
    if (proxy->raycast(input, hit) == RayCastResult::MISS)
        return RAY_PASS;
    // When the ray starts inside, `hit` is all zero, so the listener gets the ray's own start and
    // fraction 0.
    return onHit(proxy->getShape(), input.pointAt(hit.fraction), hit.fraction);
}

bool ShapeRayCastCallback::querySegmentCallback(Vec2 p1, Vec2 p2, float thickness, int leaf) const {
    return tree_.getUserData(leaf)->querySegment(p1, p2, thickness);
}

float RayCastClosetCallback::raycastCallback(Shape* shape, Vec2 point, float fraction) {
    hit_ = true;
    shape_ = shape;
    point_ = point;
    fraction_ = fraction;
    // Cutting the ray here leaves only hits at least as close to be heard of. A start inside gives
    // 0, which equals `RAY_STOP`: nothing can be closer.
    return fraction;
}

} // namespace vq
