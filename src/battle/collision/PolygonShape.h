#pragma once

#include "battle/collision/Shape.h"

#include <array>
#include <span>

namespace vq {

/// A convex outline. Without vertices it has no sides, and so contains every point.
class PolygonShape final : public Shape {
public:
    static constexpr int MAX_VERTICES = 8;

    /// At most `MAX_VERTICES`, counter-clockwise.
    explicit PolygonShape(std::span<const engine::Vec2> vertices = {});

    [[nodiscard]] Shape* clone(BlockAllocator& allocator) const override;
    [[nodiscard]] bool containsPoint(const Pose& pose, engine::Vec2 point) const override;
    [[nodiscard]] AABB2D computeAABB(const Pose& pose) const override;
    RayCastResult raycast(const Pose& pose, const RayCastInput2D& input, RayCastOutput2D& out) const override;
    [[nodiscard]] bool intersectSegment(const Pose& pose, engine::Vec2 p1, engine::Vec2 p2,
                                        float thickness) const override;

    void setAsBox(const engine::Rect& rect);

    [[nodiscard]] int getVertexCount() const { return vertexCount_; }
    /// Closes the outline after the first `count` vertices.
    void setVertexCount(int count);

private:
    void setVertices(std::span<const engine::Vec2> vertices);
    [[nodiscard]] engine::Vec2 vertexAfter(int i) const { return vertices_[(i + 1) % vertexCount_]; }
    /// How far `local` lies outside side `i`; negative within.
    [[nodiscard]] float distanceOutside(int i, engine::Vec2 local) const {
        return normals_[i].dot(local - vertices_[i]);
    }

    std::array<engine::Vec2, MAX_VERTICES> vertices_;
    std::array<engine::Vec2, MAX_VERTICES> normals_;
    int vertexCount_ = 0;
};

} // namespace vq
