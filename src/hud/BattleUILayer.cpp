#include "hud/BattleUILayer.h"

#include "editor/window/AIWindow.h"

namespace vq {

bool BattleUILayer::init() {
    AIWindow* editor = AIWindow::create();
    editor->setVisible(false);
    addChild(editor);
    return true;
}

void BattleUILayer::setTitle(std::string_view /*text*/) {}

void BattleUILayer::init_ui() {}

void BattleUILayer::onRobotClick(BaseRobot* robot) {
    AIWindow::_instance->setRobot(robot);
    AIWindow::_instance->setVisible(true);
}

void BattleUILayer::showComplete(bool /*won*/, bool /*newLineRecord*/, bool /*newTimeRecord*/) {}

} // namespace vq
