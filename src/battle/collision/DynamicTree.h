#pragma once

#include "battle/collision/Body.h"
#include "battle/collision/Corridor.h"
#include "battle/collision/RayCastCallback.h"

#include <array>
#include <concepts>
#include <vector>

namespace vq {

/// The collision world's index: a balanced binary tree of boxes with one leaf for each shape. A leaf's box is a little
/// fatter than its shape, so most moves leave the tree as it is.
///
/// Queries append to the caller's list, once for each shape found, in an order that depends only on the calls made so
/// far. Ties in the battle are settled by that order, which makes it part of the rules.
class DynamicTree {
public:
    static constexpr int NO_NODE = -1;
    static constexpr int NO_PLACE = -1;
    /// Points added on every side of a leaf's box.
    static constexpr float FAT_MARGIN = 6.4f;
    /// For how many moves like the last one a leaf's box is stretched ahead.
    static constexpr float DISPLACEMENT_MULTIPLIER = 2;
    static constexpr unsigned ALL_TAGS = ~0U;

    DynamicTree() { reset(); }
    DynamicTree(const DynamicTree&) = delete;
    DynamicTree& operator=(const DynamicTree&) = delete;

    /// Forgets every leaf and keeps the memory.
    void reset();

    /// Returns the new leaf's id, which holds until `destroyProxy`. `tags` are the bits that a query may ask for.
    int createProxy(const AABB2D& box, ShapeProxy* userData, unsigned tags = ALL_TAGS);
    void destroyProxy(int id);
    /// False, with nothing changed, while the leaf's fat box still holds `box`.
    bool moveProxy(int id, const AABB2D& box, engine::Vec2 displacement);

    [[nodiscard]] ShapeProxy* getUserData(int id) const { return nodePool_[id].userData; }
    [[nodiscard]] const AABB2D& getFatAABB(int id) const { return nodePool_[id].box; }

    /// The shapes whose own boxes overlap `box`, as their bodies or as the objects that own those. With `tags`, only
    /// those that bear one of them, in the same order; the walk then leaves out the branches that hold none.
    template <class Pointer>
    void query(const AABB2D& box, std::vector<Pointer>& out, unsigned tags = ALL_TAGS) const {
        walk(
            tags, [&](const AABB2D& bounds) { return aabbOverlap(box, bounds); },
            [&](int leaf) {
                if (aabbOverlap(box, getUserData(leaf)->tightBox()))
                    out.push_back(ownerOf<Pointer>(leaf));
            });
    }

    /// The same as `query` with `tags`, for callers that ask many times while the tree keeps its shape. A leaf that
    /// a box overlaps lies in boxes that it overlaps too, so the leaves that bear the tags are listed once, in the
    /// walk's order, and each query tests only those.
    template <class Pointer>
    void queryTagged(const AABB2D& box, std::vector<Pointer>& out, unsigned tags) const {
        const TaggedLeaves& tagged = taggedLeaves(tags);
        if (!tagged.listable)
            return query(box, out, tags);
        for (const ShapeProxy* proxy : tagged.proxies)
            if (aabbOverlap(box, proxy->tightBox()))
                out.push_back(ownerOf<Pointer>(proxy));
    }

    /// `queryTagged` that hands each shape found to `onFound(owner, place)` instead. `place` is the leaf's place in
    /// the list of the leaves that bear the tags, which holds while `taggedListing` does, or `NO_PLACE`.
    template <class Pointer, class OnFound>
    void visitTagged(const AABB2D& box, unsigned tags, OnFound onFound) const {
        const TaggedLeaves& tagged = taggedLeaves(tags);
        if (!tagged.listable) {
            walk(
                tags, [&](const AABB2D& bounds) { return aabbOverlap(box, bounds); },
                [&](int leaf) {
                    if (aabbOverlap(box, getUserData(leaf)->tightBox()))
                        onFound(ownerOf<Pointer>(leaf), NO_PLACE);
                });
            return;
        }
        const int count = static_cast<int>(tagged.proxies.size());
        for (int place = 0; place < count; ++place) {
            if (const ShapeProxy* proxy = tagged.proxies[place]; aabbOverlap(box, proxy->tightBox()))
                onFound(ownerOf<Pointer>(proxy), place);
        }
    }
    /// Changes whenever the places of `visitTagged` may come to stand for other shapes: when a leaf that bears the
    /// tags last asked for joins or leaves, when other tags are asked for, and when a move changes their order.
    [[nodiscard]] unsigned taggedListing() const { return tagged_.listing; }

    /// The shapes that lie within `thickness` of the segment.
    template <class Pointer>
    void querySegment(engine::Vec2 p1, engine::Vec2 p2, float thickness, std::vector<Pointer>& out) const {
        const Corridor corridor(p1, p2, thickness);
        walk(
            ALL_TAGS, [&](const AABB2D& bounds) { return corridor.mayTouch(bounds); },
            [&](int leaf) {
                if (segmentCallback_.querySegmentCallback(p1, p2, thickness, leaf))
                    out.push_back(ownerOf<Pointer>(leaf));
            });
    }

    void raycast(const RayHitFunction& onHit, const RayCastInput2D& input) const;
    /// Appends the body of every shape that the ray hits, and returns the last of them or null.
    Body* raycast(const RayCastInput2D& input, std::vector<Body*>& out) const;

    /// 0 for one leaf or none.
    [[nodiscard]] int getHeight() const { return rootIndex_ == NO_NODE ? 0 : nodePool_[rootIndex_].height; }
    /// The height counted afresh, to check the stored one against.
    [[nodiscard]] int computeHeight() const { return rootIndex_ == NO_NODE ? 0 : computeHeight(rootIndex_); }
    /// All perimeters over the root's: the lower, the less a query has to visit.
    [[nodiscard]] float getAreaRatio() const;
    [[nodiscard]] int nodeCount() const { return nodeCount_; }
    [[nodiscard]] int poolCapacity() const { return static_cast<int>(nodePool_.size()); }

private:
    static constexpr int INITIAL_CAPACITY = 16;
    static constexpr int FREE_HEIGHT = -1;
    /// Enough for the walk of any tree that fits in memory, unless it is badly out of balance.
    static constexpr std::size_t USUAL_STACK_SIZE = 64;

    struct TreeNode {
        AABB2D box;
        ShapeProxy* userData = nullptr;
        int parent = NO_NODE; ///< In a free node, the next free one.
        std::array<int, 2> children{NO_NODE, NO_NODE};
        int height = 0;
        unsigned tags = 0; ///< Of the leaf, or of all leaves below.

        [[nodiscard]] bool isLeaf() const { return children[0] == NO_NODE; }
    };

    /// Calls `onLeaf` for the leaves reached through boxes that `mayHold` accepts and that hold one of `tags`, second
    /// children first.
    template <class MayHold, class OnLeaf>
    void walk(unsigned tags, MayHold mayHold, OnLeaf onLeaf) const {
        if (rootIndex_ == NO_NODE)
            return;
        // At most one sibling waits on each level.
        const auto needed = static_cast<std::size_t>(getHeight()) + 1;
        std::array<int, USUAL_STACK_SIZE> usualStack;
        std::vector<int> tallStack(needed > usualStack.size() ? needed : 0);
        int* const stack = tallStack.empty() ? usualStack.data() : tallStack.data();

        int waiting = 0;
        stack[waiting++] = rootIndex_;
        while (waiting > 0) {
            const int index = stack[--waiting];
            const TreeNode& node = nodePool_[index];
            if ((node.tags & tags) == 0 || !mayHold(node.box))
                continue;
            if (node.isLeaf()) {
                onLeaf(index);
            } else {
                stack[waiting++] = node.children[0];
                stack[waiting++] = node.children[1];
            }
        }
    }

    struct TaggedLeaves {
        std::vector<int> leaves;
        unsigned tags = 0;
        unsigned shape = 0; ///< The tree's `shape_` when listed.
        /// False when a box holds no number, which does not hold what it should.
        bool listable = false;
        unsigned listing = 0;
        /// Whether a leaf that bears `tags` has joined or left since the list was made.
        bool membersChanged = false;
        std::vector<int> relisted;              ///< Kept only so that listing again allocates nothing.
        std::vector<const ShapeProxy*> proxies; ///< Of `leaves`, which a query would otherwise look up.
    };

    [[nodiscard]] const TaggedLeaves& taggedLeaves(unsigned tags) const;

    template <class Pointer>
    [[nodiscard]] Pointer ownerOf(int leaf) const {
        return ownerOf<Pointer>(getUserData(leaf));
    }
    template <class Pointer>
    [[nodiscard]] static Pointer ownerOf(const ShapeProxy* proxy) {
        Body* body = proxy->getBody();
        if constexpr (std::same_as<Pointer, Body*>)
            return body;
        else
            return static_cast<Pointer>(body->getUserData());
    }

    void chainFreeNodesFrom(int first);
    int allocateNode();
    void freeNode(int index);

    void insertLeaf(int leaf);
    void removeLeaf(int leaf);
    [[nodiscard]] int chooseSibling(const AABB2D& box) const;
    /// Hangs `replacement` where `index` hangs, be that the root.
    void takePlaceOf(int index, int replacement);
    /// Gives an inner node these children, and the box and height that go with them.
    void join(int index, std::array<int, 2> children);
    void refitUpwardFrom(int index);
    /// Returns the node that stands in the place of `index` afterwards.
    int balance(int index);
    [[nodiscard]] int computeHeight(int index) const;

    std::vector<TreeNode> nodePool_{INITIAL_CAPACITY};
    int rootIndex_ = NO_NODE;
    int freeHead_ = NO_NODE;
    int nodeCount_ = 0;
    /// Changes whenever a leaf joins or leaves, and so whenever the order of the walk may change.
    unsigned shape_ = 0;
    mutable TaggedLeaves tagged_;
    ShapeRayCastCallback segmentCallback_{*this};
};

} // namespace vq
