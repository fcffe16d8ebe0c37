#pragma once

#include "engine/scene/FrameDriver.h"

namespace vq {

/// Holds the game speed at 1 while it lives, so that a dialog's animations ignore the speed chosen for the battle.
class NormalSpeed {
public:
    NormalSpeed() { engine::frameDriver().setTimeGear(1); }
    ~NormalSpeed() {
        // A dialog may go down with its battle, whose speed must not reach the next one.
        if (engine::frameDriver().isFixedStep())
            engine::frameDriver().setTimeGear(savedTimeGear_);
    }
    NormalSpeed(const NormalSpeed&) = delete;
    NormalSpeed& operator=(const NormalSpeed&) = delete;

private:
    float savedTimeGear_ = engine::frameDriver().timeGear();
};

} // namespace vq
