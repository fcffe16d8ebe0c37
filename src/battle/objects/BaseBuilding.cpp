/*
 * Sets up a building in two steps: `init` records its kind and owner, then `build` adds the
 * sub-kind, a tile-sized body and the skeleton that shows its flashes.
 */
#include "battle/objects/BaseBuilding.h"

#include "engine/skeleton/SkeletonNode.h"

namespace vq {

bool BaseBuilding::init(int owner) {
    kind = OBJECT_BUILDING;
    team = owner;
    return true;
}

void BaseBuilding::build(BuildingKind buildingKind, std::string_view skeletonStem, float scale) {
    subKind = buildingKind;
    fillTile();
    effectNodeType = EFFECT_SKELETON;
    skeleton = engine::SkeletonNode::create(skeletonStem);
    skeleton->setScale(scale);
    addChild(skeleton);
}

} // namespace vq
