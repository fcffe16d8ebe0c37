/*
 * Sizes a layer when it is constructed, so a later change of visibleSize() does not reach it.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/FrameDriver.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(visibleSize());
    setAnchor(ANCHOR_CENTER);
    setAnchorIsPivotOnly(true);
}

Scene* Scene::holding(Node* content) {
    Scene* scene = create();
    scene->addChild(content);
    return scene;
}

} // namespace engine
