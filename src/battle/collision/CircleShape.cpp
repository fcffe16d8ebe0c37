/*
 * Answers questions about a circle by measuring from its center, which the pose first carries into
 * the world. Rays and segments share `entryFraction`, which expects a start outside the circle, so
 * both callers deal with an inside start themselves.
 */
#include "battle/collision/CircleShape.h"

#include "battle/collision/BlockAllocator.h"

#include <limits>
#include <optional>

using namespace engine;

namespace vq {

namespace {

/// The fraction of `travel` at which a point that starts at `start`, outside a circle about the origin, enters it.
std::optional<float> entryFraction(Vec2 start, Vec2 travel, float radius) {
    const float travelSquared = travel.lengthSquared();
    const float approach = start.dot(travel);
    // From `start` (-10, 0) with `travel` (20, 0) and radius 5 this is 40000 - 400 * 75 = 10000,
    // and the fraction below is (200 - 100) / 400 = 0.25. A negative value means that the line
    // misses the circle.
    const float discriminant = approach * approach - travelSquared * (start.lengthSquared() - radius * radius);
    if (discriminant < 0 || travelSquared < std::numeric_limits<float>::epsilon())
        return std::nullopt;
    // The smaller root is the entry; when negative, it lies behind the start.
    const float fraction = -(approach + std::sqrt(discriminant)) / travelSquared;
    return fraction >= 0 ? std::optional(fraction) : std::nullopt;
}

} // namespace

bool segmentTouchesCircle(Vec2 p1, Vec2 p2, Vec2 center, float radius) {
    const Vec2 start = p1 - center;
    if (start.lengthSquared() <= radius * radius)
        return true;
    const auto fraction = entryFraction(start, p2 - p1, radius);
    return fraction && *fraction <= 1;
}

Shape* CircleShape::clone(BlockAllocator& allocator) const {
    return allocator.create<CircleShape>(*this);
}

bool CircleShape::containsPoint(const Pose& pose, Vec2 point) const {
    return (point - pose.toWorld(center_)).lengthSquared() <= radius_ * radius_;
}

AABB2D CircleShape::computeAABB(const Pose& pose) const {
    return AABB2D::around(pose.toWorld(center_), radius_);
}

RayCastResult CircleShape::raycast(const Pose& pose, const RayCastInput2D& input, RayCastOutput2D& out) const {
    const Vec2 start = input.from - pose.toWorld(center_);
    // A start exactly on the rim goes on: heading inward it hits at fraction 0, heading outward it
    // misses.
    if (start.lengthSquared() < radius_ * radius_) {
        out = {};
        return RayCastResult::STARTS_INSIDE;
    }
    const Vec2 travel = input.to - input.from;
    const auto fraction = entryFraction(start, travel, radius_);
    if (!fraction || *fraction > input.maxFraction)
        return RayCastResult::MISS;
    out = {(start + travel * *fraction).normalized(), *fraction};
    return RayCastResult::HIT;
}

bool CircleShape::intersectSegment(const Pose& pose, Vec2 p1, Vec2 p2, float thickness) const {
    // A widened segment touches the circle just when the bare one touches a circle larger by
    // `thickness`.
    return segmentTouchesCircle(p1, p2, pose.toWorld(center_), radius_ + thickness);
}

} // namespace vq
