#pragma once

#include "battle/objects/BaseObject.h"

namespace vq {

/// A wall that stands on one tile. Nothing hurts it.
class Obstacle : public BaseObject {
public:
    static Obstacle* create(int wallKind) { return engine::make<Obstacle>(wallKind); }
    bool init(int look);

    /// Removes the wall and frees its tile.
    void dead();

    /// Which look it has: 2 to 9, and one for every other number.
    int wallKind = 0;
    engine::SkeletonNode* wallSkeleton = nullptr;

private:
    void startAnimation();
};

} // namespace vq
