#include "battle/objects/Obstacle.h"

#include "battle/map/MapManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonNode.h"

namespace vq {

using namespace engine;

namespace {

struct WallLook {
    int kind;
    std::string_view skeleton;
    float scale;
    /// Where the skeleton's origin lies on the tile's bottom edge: 0 in the middle, 1 at the right end.
    float originX;
};

constexpr WallLook PLAIN_WALL{0, "objects/wall2", 1, 0};
constexpr WallLook WALL_LOOKS[] = {
    {2, "objects/wall1", 1, 1},      {3, "objects/wall3", 0.633f, 0}, {4, "objects/wall4", 0.633f, 1},
    {5, "objects/wall5", 0.633f, 0}, {6, "objects/wall6", 0.633f, 1}, {7, "objects/wall7", 0.633f, 1},
    {8, "objects/wall8", 0.633f, 0}, {9, "objects/wall9", 0.633f, 1},
};

/// Walls start moving at random moments within this many seconds, so that a row of them does not pulse as one.
constexpr float START_SPREAD = 0.6f;

const WallLook& lookOf(int kind) {
    const auto* found = std::ranges::find(WALL_LOOKS, kind, &WallLook::kind);
    return found != std::end(WALL_LOOKS) ? *found : PLAIN_WALL;
}

} // namespace

bool Obstacle::init(int look) {
    kind = OBJECT_OBSTACLE;
    hitCategory = HIT_WALL;
    wallKind = look;
    fillTile();

    const WallLook& art = lookOf(wallKind);
    wallSkeleton = SkeletonNode::create(art.skeleton);
    wallSkeleton->setScale(art.scale);
    wallSkeleton->setPosition({art.originX * radius, -radius});
    wallSkeleton->setAnimation("animation", SkeletonNode::Play::LOOP);
    wallSkeleton->setTimeScale(0);
    wallSkeleton->runAction(act::after(sharedRandom().unit() * START_SPREAD, [this] { startAnimation(); }));
    addChild(wallSkeleton);
    return true;
}

void Obstacle::startAnimation() {
    wallSkeleton->setTimeScale(1);
}

void Obstacle::dead() {
    if (isDead)
        return;
    isDead = toRemove = true;
    MapManager& map = *MapManager::_instance;
    map.setTileWalkable(map.tileCoordForPosition(position()));
}

} // namespace vq
