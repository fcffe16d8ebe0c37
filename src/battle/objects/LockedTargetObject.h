#pragma once

#include "battle/objects/BaseObject.h"

namespace vq {

/// A spinning reticle, drawn above every other object.
class LockedTargetObject : public BaseObject {
public:
    static LockedTargetObject* create() { return engine::make<LockedTargetObject>(); }
    bool init();

    void update(float dt) override;
};

} // namespace vq
