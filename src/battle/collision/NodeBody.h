#pragma once

#include "engine/scene/Node.h"

namespace vq {

class Body;
class SimpleWorld;

/// A node that owns a body in the collision world and keeps it at its own position and rotation. The body goes when
/// the node leaves the scene, when the node ends or when the world does, whichever comes first.
class NodeBody : public engine::Node {
public:
    ~NodeBody() override { removeBody(); }

    void setPosition(engine::Vec2 position) override;
    void setRotation(float degrees) override;

    [[nodiscard]] Body* getBody() const { return body_; }
    /// Destroys the old body. The new one, which may be null, gets this node as its user data.
    void setBody(Body* body);
    /// Gives the node the usual body: one circle about its position, with the tags that queries may ask for.
    void setCircleBody(SimpleWorld& world, float radius, unsigned tags = ~0U);
    void removeBody();

protected:
    void onExit() override { removeBody(); }

private:
    friend class SimpleWorld;

    void forgetBody(const Body* body);

    Body* body_ = nullptr;
};

} // namespace vq
