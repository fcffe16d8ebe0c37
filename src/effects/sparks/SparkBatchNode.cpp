#include "effects/sparks/SparkBatchNode.h"

#include "engine/render/Renderer.h"

#include <cassert>

namespace vq {

using namespace engine;

bool SparkBatchNode::init(Texture* texture, int capacity) {
    atlas_ = QuadAtlas(texture, std::max(capacity, 0));
    return true;
}

SparkSystemQuad* SparkBatchNode::emit(const SparkBurst& burst, Vec2 position) {
    SparkSystemQuad* system = SparkSystemQuad::create(burst);
    system->setTexture(getTexture());
    system->setPosition(position);
    system->initSparks();
    addChild(system);
    return system;
}

void SparkBatchNode::addChild(Node* child, int z) {
    auto* system = dynamic_cast<SparkSystemQuad*>(child);
    assert(system && "a spark batch holds only spark systems");
    if (systems_.empty())
        blend_ = system->blendMode();
    Node::addChild(system, z);
    enlist(system);
    atlas_.insert(system->atlasIndex, system->getTotalSparks());
}

void SparkBatchNode::removeChild(Node* child, CleanUp cleanUp) {
    if (const auto found = std::ranges::find(systems_, child); found != systems_.end()) {
        atlas_.remove((*found)->atlasIndex, (*found)->getTotalSparks());
        systems_.erase(found);
        updateAllAtlasIndexes();
    }
    Node::removeChild(child, cleanUp);
}

void SparkBatchNode::removeChildAtIndex(int index, CleanUp cleanUp) {
    removeChild(systems_.at(index), cleanUp);
}

void SparkBatchNode::reorderChild(SparkSystemQuad* child, int z) {
    assert(child->parent() == this);
    if (z == child->z())
        return;
    const int oldIndex = child->atlasIndex;
    std::erase(systems_, child);
    child->setZ(z);
    enlist(child);
    atlas_.move(oldIndex, child->getTotalSparks(), child->atlasIndex);
}

void SparkBatchNode::enlist(SparkSystemQuad* system) {
    systems_.insert(std::ranges::upper_bound(systems_, system->z(), {}, &Node::z), system);
    updateAllAtlasIndexes();
}

void SparkBatchNode::updateAllAtlasIndexes() {
    int slot = 0;
    for (SparkSystemQuad* system : systems_) {
        system->atlasIndex = slot;
        slot += system->getTotalSparks();
    }
}

void SparkBatchNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible() || !(cameraMask() & renderer.cameraMask()))
        return;
    for (SparkSystemQuad* system : systems_)
        system->updateSparkQuads(atlas_.quads().subspan(system->atlasIndex, system->getTotalSparks()));
    atlas_.draw(renderer, parentToWorld * transformToParent(), blend_);
}

} // namespace vq
