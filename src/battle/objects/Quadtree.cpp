/*
 * Sorts objects by position into nested boxes, so that a search can pass over whole boxes that it
 * does not touch. A node fills its own list first and hands later objects to four children, made
 * when first needed. After objects have moved, the tree must be cleared and filled again.
 */
#include "battle/objects/Quadtree.h"

#include "battle/objects/BaseObject.h"

namespace vq {

using namespace engine;

bool QTAABB::contains(Vec2 point) const {
    const Vec2 low = centre - halfSize;
    const Vec2 high = centre + halfSize;
    return low.x < point.x && point.x <= high.x && low.y < point.y && point.y <= high.y;
}

bool QTAABB::overlaps(const QTAABB& other) const {
    const Vec2 apart = other.centre - centre;
    const Vec2 reach = halfSize + other.halfSize;
    return std::abs(apart.x) <= reach.x && std::abs(apart.y) <= reach.y;
}

// A capacity of at least 1 is needed for `insert` to end: a node that could hold nothing would
// split again at every level.
Quadtree::Quadtree(Vec2 centre, Vec2 halfSize, int capacity)
    : bounds_{centre, halfSize}, capacity_(std::max(capacity, 1)) {}

bool Quadtree::insert(BaseObject* object) {
    if (!bounds_.contains(object->position()))
        return false;
    if (std::ssize(items_) < capacity_) {
        items_.push_back(object);
        return true;
    }
    if (children_.empty())
        subdivide();
    // Stops at the first child that accepts the object, so it is stored once.
    return std::ranges::any_of(children_, [object](Quadtree& child) { return child.insert(object); });
}

void Quadtree::subdivide() {
    const Vec2 half = bounds_.halfSize / 2;
    for (const float y : {-half.y, half.y})
        for (const float x : {-half.x, half.x})
            children_.emplace_back(bounds_.centre + Vec2{x, y}, half, capacity_);
}

void Quadtree::queryRange(std::vector<BaseObject*>& out, const QTAABB& box) const {
    if (!bounds_.overlaps(box))
        return;
    for (BaseObject* object : items_)
        if (box.contains(object->position()))
            out.push_back(object);
    for (const Quadtree& child : children_)
        child.queryRange(out, box);
}

void Quadtree::clear() {
    items_.clear();
    children_.clear();
}

} // namespace vq
