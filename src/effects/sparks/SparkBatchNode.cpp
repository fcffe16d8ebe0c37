/*
 * Draws many spark systems from one atlas of quads, in which each system owns a run of slots
 * beginning at its `atlasIndex`. The list of systems is kept in drawing order, and the runs lie in
 * the atlas in that same order. Removal only blanks a run; `closeUp` later packs the rest and
 * renumbers them.
 */
#include "effects/sparks/SparkBatchNode.h"

#include "engine/render/Renderer.h"

#include <algorithm>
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
    // One draw has one blend mode, so the first system to enter an empty batch sets it for all.
    if (systems_.empty())
        blend_ = system->blendMode();
    Node::addChild(system, z);
    // Gaps are closed only when the new run would not fit: with 95 of 100 slots in use, 20 of them
    // blank, a run of 10 forces it.
    if (blankSlots_ > 0 && atlas_.size() + system->getTotalSparks() > atlas_.capacity())
        closeUp();
    enlist(system);
}

void SparkBatchNode::removeChild(Node* child, CleanUp cleanUp) {
    // Done ahead of the base call, which may free the child while its index and count are still
    // needed.
    if (const auto found = std::ranges::find(systems_, child); found != systems_.end()) {
        const auto sparks = static_cast<std::size_t>((*found)->getTotalSparks());
        std::ranges::fill(atlas_.quads().subspan((*found)->atlasIndex, sparks), Quad{});
        blankSlots_ += sparks;
        systems_.erase(found);
        // Packs once more than half the slots are blank, such as 60 of 100.
        if (blankSlots_ > atlas_.size() - blankSlots_)
            closeUp();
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
    // The renumbering below assumes runs without gaps, so the blanks must go first.
    closeUp();
    const int oldIndex = child->atlasIndex;
    // Taken out before its z changes, so the list stays sorted for the search; it then goes behind
    // its equals.
    std::erase(systems_, child);
    child->setZ(z);
    systems_.insert(std::ranges::upper_bound(systems_, z, {}, &Node::z), child);
    updateAllAtlasIndexes();
    atlas_.move(oldIndex, child->getTotalSparks(), child->atlasIndex);
}

/// Takes the child's place in the drawing order, and makes room for its slots there: after the runs before it and
/// any gap that follows them.
void SparkBatchNode::enlist(SparkSystemQuad* system) {
    const auto place = systems_.insert(std::ranges::upper_bound(systems_, system->z(), {}, &Node::z), system);
    const auto next = std::next(place);
    // With runs of 10 and 20 slots at 0 and 10, a run of 5 placed between them gets index 10, and
    // the later one moves to 15.
    system->atlasIndex = next == systems_.end() ? static_cast<int>(atlas_.size()) : (*next)->atlasIndex;
    for (auto later = next; later != systems_.end(); ++later)
        (*later)->atlasIndex += system->getTotalSparks();
    atlas_.insert(system->atlasIndex, system->getTotalSparks());
}

void SparkBatchNode::closeUp() {
    const std::span<Quad> quads = atlas_.quads();
    std::size_t slot = 0;
    for (const SparkSystemQuad* system : systems_) {
        const auto sparks = static_cast<std::size_t>(system->getTotalSparks());
        // Front to back, a run only moves down or stays, so no run is overwritten before it is
        // copied.
        std::copy_n(quads.begin() + system->atlasIndex, sparks, quads.begin() + static_cast<std::ptrdiff_t>(slot));
        slot += sparks;
    }
    atlas_.remove(slot, atlas_.size() - slot);
    blankSlots_ = 0;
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
    // The systems are not visited themselves: each fills its own run, and the single draw below
    // shows them all.
    for (SparkSystemQuad* system : systems_)
        system->updateSparkQuads(atlas_.quads().subspan(system->atlasIndex, system->getTotalSparks()));
    atlas_.draw(renderer, parentToWorld * transformToParent(), blend_);
}

} // namespace vq
