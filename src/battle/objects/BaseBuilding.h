#pragma once

#include "battle/objects/BaseObject.h"

namespace vq {

/// The `subKind` of a building.
enum BuildingKind { BUILDING_REPAIR_STATION = 1, BUILDING_PORTAL = 2 };

/// Something that serves a team from one tile. It blocks nothing and cannot be hurt.
class BaseBuilding : public BaseObject {
public:
    static BaseBuilding* create(int team) { return engine::make<BaseBuilding>(team); }
    bool init(int owner);

protected:
    /// Makes it a building of this kind, with a body and a `skeleton`.
    void build(BuildingKind buildingKind, std::string_view skeletonStem, float scale);
};

} // namespace vq
