/*
 * Passes a node's moves and turns on to its body, and clears the node's pointer whichever of the
 * two goes first.
 */
#include "battle/collision/NodeBody.h"

#include "battle/collision/SimpleWorld.h"

using namespace engine;

namespace vq {

void NodeBody::setPosition(Vec2 position) {
    Node::setPosition(position);
    if (body_)
        body_->setPosition(position);
}

void NodeBody::setRotation(float degrees) {
    Node::setRotation(degrees);
    if (body_)
        body_->setRotation(degrees);
}

void NodeBody::setBody(Body* body) {
    if (body != body_)
        removeBody();
    body_ = body;
    if (body_) {
        body_->setUserData(this);
        body_->setPosition(position());
    }
}

void NodeBody::setCircleBody(SimpleWorld& world, float radius, unsigned tags) {
    setBody(world.createCircleBody({.tags = tags}, {}, radius));
}

// The pointer is cleared before the world destroys the body, so the call back into `forgetBody`
// matches nothing and a second removal does nothing.
void NodeBody::removeBody() {
    if (Body* body = std::exchange(body_, nullptr))
        body->getWorld()->destroyBody(body);
}

void NodeBody::forgetBody(const Body* body) {
    if (body_ == body)
        body_ = nullptr;
}

} // namespace vq
