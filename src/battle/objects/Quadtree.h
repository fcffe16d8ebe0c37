#pragma once

#include "engine/base/Geometry.h"

#include <vector>

namespace vq {

class BaseObject;

/// A box that holds its right and top edges but not its left and bottom ones, so that neighbours share no point.
struct QTAABB {
    engine::Vec2 centre;
    engine::Vec2 halfSize;

    [[nodiscard]] bool contains(engine::Vec2 point) const;
    [[nodiscard]] bool overlaps(const QTAABB& other) const;
};

/// Finds objects by their position alone, without the collision world. It neither owns them nor follows their moves.
class Quadtree {
public:
    Quadtree(engine::Vec2 centre, engine::Vec2 halfSize, int capacity = 4);

    /// False when the object lies outside the tree's box.
    bool insert(BaseObject* object);
    /// Appends the objects inside `box`: a node's own before those of its children.
    void queryRange(std::vector<BaseObject*>& out, const QTAABB& box) const;
    void clear();

private:
    void subdivide();

    QTAABB bounds_;
    int capacity_;
    std::vector<BaseObject*> items_;
    std::vector<Quadtree> children_; ///< None or four.
};

} // namespace vq
