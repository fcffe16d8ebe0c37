#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

#include <set>

namespace vq {

/// Stands in for the second finger that a mouse lacks: the wheel pinches the map, and W, A, S and D hold the move stick
/// of a robot under direct control. It lies at the back of a battle, so it gets only the turns that no widget wanted.
class DesktopGestures : public engine::Node {
public:
    static DesktopGestures* create() { return engine::make<DesktopGestures>(); }
    bool init();

    void update(float dt) override;

private:
    void setKey(engine::Key key, bool held);
    [[nodiscard]] engine::Vec2 heldDirection() const;

    std::set<engine::Key> heldKeys_;
    float pendingNotches_ = 0; ///< Of the wheel; spread over a few frames, so that the zoom does not jump.
};

} // namespace vq
