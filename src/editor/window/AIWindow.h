#pragma once

#include "core/LiveInstance.h"
#include "engine/scene/Node.h"

namespace vq {

class BaseRobot;

/// The program editor beside the map. The HUD owns it.
class AIWindow : public engine::Node, public LiveInstance<AIWindow> {
public:
    static AIWindow* create() { return engine::make<AIWindow>(); }
    AIWindow();
    ~AIWindow() override;

    /// The robot whose program is on show, or null.
    [[nodiscard]] BaseRobot* robot() const { return robot_; }
    void setRobot(BaseRobot* robot);

    // The live view: the robot on show calls these around each run of its program.

    void updateUI() {}
    void clearDebugInfo(bool full);
    void finishDebugInfo();

private:
    /// Shared, because stopping a battle removes its robots while the editor is still on the screen.
    engine::RefPtr<BaseRobot> robot_;
};

} // namespace vq
