/*
 * Tests points, rays and segments against a convex outline in the body's own frame, where vertices
 * and normals stay fixed as the body moves. Points and rays are judged by their distance outside
 * each side, segments by the sides they touch. The normals are derived anew whenever the vertices
 * or their count are set, and the distances depend on them.
 */
#include "battle/collision/PolygonShape.h"

#include "battle/collision/BlockAllocator.h"
#include "battle/collision/EdgeShape.h"

#include <cassert>
#include <optional>

using namespace engine;

namespace vq {

PolygonShape::PolygonShape(std::span<const Vec2> vertices) : Shape(ShapeType::POLYGON) {
    setVertices(vertices);
}

void PolygonShape::setAsBox(const Rect& rect) {
    setVertices(std::array<Vec2, 4>{{{rect.minX(), rect.minY()},
                                     {rect.maxX(), rect.minY()},
                                     {rect.maxX(), rect.maxY()},
                                     {rect.minX(), rect.maxY()}}});
}

void PolygonShape::setVertices(std::span<const Vec2> vertices) {
    std::copy_n(vertices.begin(), std::min(vertices.size(), vertices_.size()), vertices_.begin());
    setVertexCount(static_cast<int>(vertices.size()));
}

void PolygonShape::setVertexCount(int count) {
    assert(count >= 0 && count <= MAX_VERTICES);
    vertexCount_ = std::clamp(count, 0, MAX_VERTICES);
    // The last side runs back to vertex 0. With a count of 0 the loop never reaches the modulo in
    // `vertexAfter`.
    for (int i = 0; i < vertexCount_; ++i)
        normals_[i] = edgeNormal(vertices_[i], vertexAfter(i));
}

Shape* PolygonShape::clone(BlockAllocator& allocator) const {
    return allocator.create<PolygonShape>(*this);
}

bool PolygonShape::containsPoint(const Pose& pose, Vec2 point) const {
    const Vec2 local = pose.toLocal(point);
    for (int i = 0; i < vertexCount_; ++i) {
        // A point exactly on a side has distance 0 and counts as contained.
        if (distanceOutside(i, local) > 0)
            return false;
    }
    return true;
}

AABB2D PolygonShape::computeAABB(const Pose& pose) const {
    AABB2D box = AABB2D::around(pose.toWorld(vertices_[0]));
    for (int i = 1; i < vertexCount_; ++i)
        box = box.unitedWith(AABB2D::around(pose.toWorld(vertices_[i])));
    return box;
}

RayCastResult PolygonShape::raycast(const Pose& pose, const RayCastInput2D& input, RayCastOutput2D& out) const {
    const Vec2 start = pose.toLocal(input.from);
    const Vec2 travel = pose.toLocal(input.to) - start;

    // The ray is inside from the last side that it enters to the first that it leaves.
    float entry = 0;
    float exit = input.maxFraction;
    std::optional<int> entrySide;
    // In a box from 0 to 1, a ray from (-1, 0.5) to (3, 0.5) enters the left side at 1 / 4 = 0.25
    // and leaves the right one at -2 / -4 = 0.5, so it hits at 0.25.
    for (int i = 0; i < vertexCount_; ++i) {
        const float gap = distanceOutside(i, start);
        const float closing = -normals_[i].dot(travel);
        if (closing < 0) {
            exit = std::min(exit, gap / closing);
        } else if (closing > 0 && gap / closing > entry) {
            entry = gap / closing;
            entrySide = i;
        }
        // A ray parallel to a side never crosses it, so a start outside that side settles the
        // miss.
        if (exit < entry || (closing == 0 && gap > 0))
            return RayCastResult::MISS;
    }

    // No side was entered after fraction 0, so the start lies outside none of them.
    if (!entrySide) {
        out = {};
        return RayCastResult::STARTS_INSIDE;
    }
    out = {pose.directionToWorld(normals_[*entrySide]), entry};
    return RayCastResult::HIT;
}

bool PolygonShape::intersectSegment(const Pose& pose, Vec2 p1, Vec2 p2, float thickness) const {
    const Vec2 start = pose.toLocal(p1);
    const Vec2 end = pose.toLocal(p2);
    for (int i = 0; i < vertexCount_; ++i) {
        if (segmentTouchesEdge(start, end, vertices_[i], vertexAfter(i), thickness))
            return true;
    }
    // With no side touched, the segment is wholly inside or wholly outside, so one end decides.
    // `containsPoint` applies the pose itself and needs the world point.
    return containsPoint(pose, p1);
}

} // namespace vq
