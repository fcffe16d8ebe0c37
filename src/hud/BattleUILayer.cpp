#include "hud/BattleUILayer.h"

#include "editor/window/AIWindow.h"
#include "engine/scene/FrameDriver.h"
#include "ui/dialogs/BlurLayer.h"

namespace vq {

bool BattleUILayer::init() {
    AIWindow* editor = AIWindow::create({engine::visibleSize().width / 2, engine::visibleSize().height});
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

void BattleUILayer::closeAIEditor() {
    AIWindow::_instance->setRobot(nullptr);
    AIWindow::_instance->setVisible(false);
}

void BattleUILayer::showBlurLayer() {
    BlurLayer::fadeInOn(*this, *parent());
}

void BattleUILayer::hideBlurLayer() {
    BlurLayer::fadeOutOf(*this);
}

void BattleUILayer::updateHelpLabel() {}

void BattleUILayer::showPlayBar() {}

} // namespace vq
