#pragma once

#include "battle/objects/BaseObject.h"

namespace engine {
class Label;
}

namespace vq {

/// A lettered tile that programs name in their paths. Its letter lights up while one of the player's robots is on it.
class Waypoint : public BaseObject {
public:
    static Waypoint* create(int letter) { return engine::make<Waypoint>(letter); }
    bool init(int letterCode);

    void update(float dt) override;

    /// The upper-case character's code.
    int letter = 0;
    /// One of the player's robots has been here.
    bool reached = false;
    engine::Label* label = nullptr;

private:
    std::vector<BaseObject*> nearby_; ///< Kept only so that a step allocates nothing.
};

} // namespace vq
