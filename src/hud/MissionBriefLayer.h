#pragma once

#include "core/LiveInstance.h"
#include "engine/scene/Scene.h"

namespace vq {

/// The scripted brief that opens a level.
class MissionBriefLayer : public engine::Layer, public LiveInstance<MissionBriefLayer> {
public:
    static MissionBriefLayer* create() { return engine::make<MissionBriefLayer>(); }
    MissionBriefLayer() : LiveInstance(this) {}
};

} // namespace vq
