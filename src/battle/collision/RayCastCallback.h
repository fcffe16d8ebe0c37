#pragma once

/// What the collision tree asks at a leaf, and what a ray cast tells its caller.

#include "battle/collision/RayCast.h"

#include <functional>

namespace vq {

class DynamicTree;
class Shape;

// The answer to a hit steers the rest of a ray cast: a fraction above 0 cuts the ray short there, or else one of these.
inline constexpr float RAY_STOP = 0;
inline constexpr float RAY_PASS = -1;

/// Hears of every shape that a ray hits, in no particular order.
using RayHitFunction = std::function<float(Shape* shape, engine::Vec2 point, float fraction)>;

/// The exact tests behind a leaf's box.
class RayCastCallback {
public:
    virtual ~RayCastCallback() = default;

    /// The fraction at which the ray hits the leaf's shape, or `RAY_PASS`.
    [[nodiscard]] virtual float raycastCallback(const RayCastInput2D& input, int leaf) const = 0;
    [[nodiscard]] virtual bool querySegmentCallback(engine::Vec2 p1, engine::Vec2 p2, float thickness,
                                                    int leaf) const = 0;
};

/// Puts the tests to the shapes of one tree.
class ShapeRayCastCallback final : public RayCastCallback {
public:
    explicit ShapeRayCastCallback(const DynamicTree& tree) : tree_(tree) {}

    [[nodiscard]] float raycastCallback(const RayCastInput2D& input, int leaf) const override;
    /// The answer of `onHit` when the ray hits the leaf's shape, else `RAY_PASS`.
    [[nodiscard]] float raycastCallback(const RayHitFunction& onHit, const RayCastInput2D& input, int leaf) const;
    [[nodiscard]] bool querySegmentCallback(engine::Vec2 p1, engine::Vec2 p2, float thickness, int leaf) const override;

private:
    const DynamicTree& tree_;
};

/// Keeps the closest hit of a ray cast: every hit cuts the ray short, so the last one heard of is the closest.
class RayCastClosetCallback {
public:
    float raycastCallback(Shape* shape, engine::Vec2 point, float fraction);

    [[nodiscard]] bool getHit() const { return hit_; }
    void setHit(bool hit) { hit_ = hit; }
    [[nodiscard]] float getFraction() const { return fraction_; }
    [[nodiscard]] engine::Vec2 getPoint() const { return point_; }
    [[nodiscard]] Shape* getShape() const { return shape_; }

private:
    bool hit_ = false;
    float fraction_ = 0;
    engine::Vec2 point_;
    Shape* shape_ = nullptr;
};

} // namespace vq
