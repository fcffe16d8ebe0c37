/*
 * Keeps the boxes in a pool of nodes linked by index, with shapes at the leaves and unions of
 * boxes, tags and heights above them. Adding a leaf pairs it with a cheap sibling, removing one
 * lifts its sibling into the pair's place, and both then refit and balance up to the root. Ray
 * casts walk down through the boxes that the ray may touch. Each change of the leaves also
 * advances `shape_`, which tells `taggedLeaves` that its cached list may be out of order.
 */
#include "battle/collision/DynamicTree.h"

#include <cassert>

using namespace engine;

namespace vq {

void DynamicTree::reset() {
    ++shape_;
    // Ids start again from 0, so an equal list of ids could stand for other shapes.
    tagged_.membersChanged = true;
    rootIndex_ = NO_NODE;
    freeHead_ = NO_NODE;
    nodeCount_ = 0;
    chainFreeNodesFrom(0);
}

int DynamicTree::createProxy(const AABB2D& box, ShapeProxy* userData, unsigned tags) {
    assert(tags != 0);
    const int leaf = allocateNode();
    nodePool_[leaf].box = box.enlargedBy(FAT_MARGIN);
    nodePool_[leaf].userData = userData;
    nodePool_[leaf].tags = tags;
    tagged_.membersChanged = tagged_.membersChanged || (tags & tagged_.tags) != 0;
    insertLeaf(leaf);
    return leaf;
}

void DynamicTree::destroyProxy(int id) {
    tagged_.membersChanged = tagged_.membersChanged || (nodePool_[id].tags & tagged_.tags) != 0;
    removeLeaf(id);
    freeNode(id);
}

bool DynamicTree::moveProxy(int id, const AABB2D& box, Vec2 displacement) {
    if (nodePool_[id].box.contains(box))
        return false;
    removeLeaf(id);
    // With a displacement of (5, 0) the right edge moves out by 6.4 + 10 points and the other
    // three by 6.4. The leaf keeps its id; only its place in the tree changes.
    nodePool_[id].box = box.enlargedBy(FAT_MARGIN).sweptBy(displacement * DISPLACEMENT_MULTIPLIER);
    insertLeaf(id);
    return true;
}

void DynamicTree::raycast(const RayHitFunction& onHit, const RayCastInput2D& input) const {
    RayCastInput2D ray = input;
    Corridor corridor(ray.from, ray.pointAt(ray.maxFraction), 0);
    bool stopped = false;
    walk(
        ALL_TAGS, [&](const AABB2D& bounds) { return !stopped && corridor.mayTouch(bounds); },
        [&](int leaf) {
            // A positive answer becomes the ray's new limit, and the narrower corridor then rules
            // out boxes beyond it. The walk cannot be broken off, so `stopped` makes it refuse all
            // boxes that still wait.
            const float answer = segmentCallback_.raycastCallback(onHit, ray, leaf);
            stopped = answer == RAY_STOP;
            if (answer > 0) {
                ray.maxFraction = answer;
                corridor = Corridor(ray.from, ray.pointAt(answer), 0);
            }
        });
}

Body* DynamicTree::raycast(const RayCastInput2D& input, std::vector<Body*>& out) const {
    const Corridor corridor(input.from, input.pointAt(input.maxFraction), 0);
    Body* last = nullptr;
    walk(
        ALL_TAGS, [&](const AABB2D& bounds) { return corridor.mayTouch(bounds); },
        [&](int leaf) {
            // Hits come in the order of the walk, not by distance, so the last one need not be the
            // farthest.
            if (segmentCallback_.raycastCallback(input, leaf) != RAY_PASS)
                last = out.emplace_back(ownerOf<Body*>(leaf));
        });
    return last;
}

const DynamicTree::TaggedLeaves& DynamicTree::taggedLeaves(unsigned tags) const {
    if (tagged_.listable && tagged_.tags == tags && tagged_.shape == shape_)
        return tagged_;
    std::vector<int>& leaves = tagged_.relisted;
    leaves.clear();
    bool listable = true;
    walk(
        tags,
        [&](const AABB2D& bounds) {
            // Comparisons with NaN are false, so one such box makes the list unusable and sends
            // callers back to the walk. Returning true lets the walk reach every leaf that bears
            // the tags.
            listable = listable && bounds.minX <= bounds.maxX && bounds.minY <= bounds.maxY;
            return true;
        },
        [&](int leaf) { leaves.push_back(leaf); });
    // Most moves of a leaf leave the list as it was.
    if (!listable || !tagged_.listable || tagged_.membersChanged || tagged_.tags != tags || leaves != tagged_.leaves)
        ++tagged_.listing;
    // The two vectors trade places, so the old list's memory serves the next listing.
    std::swap(tagged_.leaves, leaves);
    tagged_.proxies.clear();
    for (const int leaf : tagged_.leaves)
        tagged_.proxies.push_back(getUserData(leaf));
    tagged_.listable = listable;
    tagged_.membersChanged = false;
    tagged_.tags = tags;
    tagged_.shape = shape_;
    return tagged_;
}

float DynamicTree::getAreaRatio() const {
    if (rootIndex_ == NO_NODE)
        return 0;
    float sum = 0;
    for (const TreeNode& node : nodePool_) {
        if (node.height != FREE_HEIGHT)
            sum += node.box.perimeter();
    }
    return sum / nodePool_[rootIndex_].box.perimeter();
}

int DynamicTree::computeHeight(int index) const {
    const TreeNode& node = nodePool_[index];
    return node.isLeaf() ? 0 : 1 + std::max(computeHeight(node.children[0]), computeHeight(node.children[1]));
}

void DynamicTree::chainFreeNodesFrom(int first) {
    // Goes backwards so that the lowest index is handed out first.
    for (int index = poolCapacity() - 1; index >= first; --index) {
        nodePool_[index] = {.box = {}, .parent = freeHead_, .height = FREE_HEIGHT};
        freeHead_ = index;
    }
}

int DynamicTree::allocateNode() {
    if (freeHead_ == NO_NODE) {
        nodePool_.resize(nodePool_.size() * 2);
        // The pool is full here, so `nodeCount_` is the first of the new indices. The resize may
        // move the nodes: no reference into the pool may be held across this call.
        chainFreeNodesFrom(nodeCount_);
    }
    const int index = freeHead_;
    freeHead_ = nodePool_[index].parent;
    nodePool_[index] = {};
    ++nodeCount_;
    return index;
}

void DynamicTree::freeNode(int index) {
    nodePool_[index].parent = freeHead_;
    nodePool_[index].height = FREE_HEIGHT;
    freeHead_ = index;
    --nodeCount_;
}

void DynamicTree::insertLeaf(int leaf) {
    ++shape_;
    if (rootIndex_ == NO_NODE) {
        rootIndex_ = leaf;
        nodePool_[leaf].parent = NO_NODE;
        return;
    }
    const int sibling = chooseSibling(nodePool_[leaf].box);
    const int pair = allocateNode();
    // This must come before `join`, which overwrites the sibling's parent, the link that tells
    // where the pair belongs.
    takePlaceOf(sibling, pair);
    join(pair, {sibling, leaf});
    refitUpwardFrom(pair);
}

void DynamicTree::removeLeaf(int leaf) {
    assert(nodePool_[leaf].height == 0);
    ++shape_;
    if (leaf == rootIndex_) {
        rootIndex_ = NO_NODE;
        return;
    }
    const int pair = nodePool_[leaf].parent;
    const auto [first, second] = nodePool_[pair].children;
    const int sibling = first == leaf ? second : first;
    takePlaceOf(pair, sibling);
    freeNode(pair);
    // The pair's former parent, or `NO_NODE` when the sibling is now the root and nothing is left
    // to refit.
    refitUpwardFrom(nodePool_[sibling].parent);
}

// The cost of a place is the perimeter that the new leaf adds to the tree there.
int DynamicTree::chooseSibling(const AABB2D& box) const {
    int index = rootIndex_;
    while (!nodePool_[index].isLeaf()) {
        const TreeNode& node = nodePool_[index];
        const float united = node.box.unitedWith(box).perimeter();
        // Every box above the new leaf grows with it, so going deeper carries this growth along.
        const float inheritance = 2 * (united - node.box.perimeter());
        const auto costBelow = [&](int childIndex) {
            const TreeNode& child = nodePool_[childIndex];
            // An inner child's box is in the tree already and costs only its growth: from 40 to 50
            // adds 10. Beside a leaf a new pair is needed, which costs the full 50.
            const float alreadyPaid = child.isLeaf() ? 0 : child.box.perimeter();
            return child.box.unitedWith(box).perimeter() - alreadyPaid + inheritance;
        };

        const float first = costBelow(node.children[0]);
        const float second = costBelow(node.children[1]);
        if (2 * united < std::min(first, second))
            break;
        // Equal costs lead to the second child, which keeps the choice repeatable.
        index = node.children[first < second ? 0 : 1];
    }
    return index;
}

void DynamicTree::takePlaceOf(int index, int replacement) {
    const int parent = nodePool_[index].parent;
    nodePool_[replacement].parent = parent;
    if (parent == NO_NODE) {
        rootIndex_ = replacement;
    } else {
        auto& children = nodePool_[parent].children;
        children[children[0] == index ? 0 : 1] = replacement;
    }
}

void DynamicTree::join(int index, std::array<int, 2> children) {
    TreeNode& first = nodePool_[children[0]];
    TreeNode& second = nodePool_[children[1]];
    first.parent = index;
    second.parent = index;

    TreeNode& node = nodePool_[index];
    node.children = children;
    node.box = first.box.unitedWith(second.box);
    node.height = 1 + std::max(first.height, second.height);
    node.tags = first.tags | second.tags;
}

void DynamicTree::refitUpwardFrom(int index) {
    while (index != NO_NODE) {
        // Another node may stand here after balancing, so the climb goes on from the one returned.
        index = balance(index);
        join(index, nodePool_[index].children);
        index = nodePool_[index].parent;
    }
}

int DynamicTree::balance(int index) {
    // Below height 2 both children were leaves before the change, and one more level on one side
    // is still in balance.
    if (nodePool_[index].height < 2)
        return index;
    auto children = nodePool_[index].children;
    const int lean = nodePool_[children[1]].height - nodePool_[children[0]].height;
    if (std::abs(lean) <= 1)
        return index;

    // The taller child rises above the node. It keeps its own taller child and hands the other one down.
    const int tallSide = lean > 0 ? 1 : 0;
    const int riser = children[tallSide];
    const auto [first, second] = nodePool_[riser].children;
    const bool keepsFirst = nodePool_[first].height > nodePool_[second].height;
    // With children of heights 0 and 2, the riser keeps its child of height 1 and hands down the
    // one of height 0. The old node ends at height 1 and the riser at 2. On equal heights the
    // first child is handed down.
    children[tallSide] = keepsFirst ? second : first;

    takePlaceOf(index, riser);
    // The lowered node is joined first, because the riser's box, height and tags are built from
    // it.
    join(index, children);
    join(riser, {index, keepsFirst ? first : second});
    return riser;
}

} // namespace vq
