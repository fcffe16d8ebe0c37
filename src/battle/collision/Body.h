#pragma once

#include "battle/collision/ShapeProxy.h"

#include <optional>

namespace vq {

class NodeBody;
class SimpleWorld;

struct BodyDef {
    engine::Vec2 position;
    float angle = 0; ///< Degrees, clockwise, as a node's rotation.
    engine::Vec2 linearVelocity;
    NodeBody* userData = nullptr; ///< What the queries report for this body.
    /// Bits that a query of the tree may ask for (`DynamicTree::query`); at least one.
    unsigned tags = ~0U;
};

/// A place in the collision world, with the shapes that stand there. It has no physics: it is where it was last put.
/// The world makes and destroys it.
class Body : public ListLink<Body> {
public:
    Body(const BodyDef& def, SimpleWorld* world);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    /// Adds a copy of `shape`; null is ignored.
    ShapeProxy* addShape(const Shape* shape);
    /// Takes one of the body's own copies; a shape of no body is ignored.
    void removeShape(const Shape* shape);
    /// The newest shape. The body must have one.
    [[nodiscard]] Shape* getFirstShape() const { return proxyList_.first()->getShape(); }
    /// The box around all shapes; none without any.
    [[nodiscard]] std::optional<AABB2D> computeAABB() const;

    [[nodiscard]] const Pose& pose() const { return pose_; }
    [[nodiscard]] engine::Vec2 getPosition() const { return pose_.position; }
    void setPosition(engine::Vec2 position);
    /// Also stretches the tree's boxes ahead of the motion.
    void move(engine::Vec2 displacement);

    /// Degrees, clockwise.
    [[nodiscard]] float getRotation() const { return angle_; }
    [[nodiscard]] engine::Vec2 getRotRadians() const { return pose_.rotationPair; }
    void setRotation(float degrees);
    void rotate(float degrees) { setRotation(angle_ + degrees); }

    /// Brings the tree up to date with the pose and the shapes.
    void updateProxy(engine::Vec2 displacement);

    [[nodiscard]] engine::Vec2 getLinearVelocity() const { return linearVelocity_; }
    void setLinearVelocity(engine::Vec2 velocity) { linearVelocity_ = velocity; }
    [[nodiscard]] NodeBody* getUserData() const { return userData_; }
    void setUserData(NodeBody* userData) { userData_ = userData; }
    [[nodiscard]] SimpleWorld* getWorld() const { return world_; }
    [[nodiscard]] unsigned tags() const { return tags_; }
    void setWorld(SimpleWorld* world) { world_ = world; }

private:
    Pose pose_;
    float angle_ = 0;
    engine::Vec2 linearVelocity_;
    NodeBody* userData_;
    SimpleWorld* world_;
    unsigned tags_;
    IntrusiveList<ShapeProxy> proxyList_;
};

} // namespace vq
