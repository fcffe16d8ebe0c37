#include "editor/window/AIWindow.h"

#include "battle/robots/BaseRobot.h"

namespace vq {

AIWindow::AIWindow() : LiveInstance(this) {}

AIWindow::~AIWindow() = default;

void AIWindow::setRobot(BaseRobot* robot) {
    robot_ = robot;
}

void AIWindow::clearDebugInfo(bool /*full*/) {}

void AIWindow::finishDebugInfo() {}

} // namespace vq
