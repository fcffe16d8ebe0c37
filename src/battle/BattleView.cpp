/*
 * Passes the battle's news and questions on to the HUD and the program editor. Both are looked up
 * through their `_instance` at each call, so a battle also runs without them and no pointer
 * outlives its window.
 */
#include "battle/BattleView.h"

#include "editor/window/AIWindow.h"
#include "hud/BattleExits.h"
#include "hud/BattleUILayer.h"
#include "hud/brief/MissionBriefLayer.h"
#include "ui/dialogs/DialogMessageBox.h"

namespace vq::view {

namespace {

enum { HUD_Z = 10, BRIEF_Z = 11 };

} // namespace

void addHud(engine::Node& battle, bool withBrief) {
    BattleUILayer* hud = BattleUILayer::create();
    battle.addChild(hud, HUD_Z);
    if (withBrief) {
        // The HUD is created even behind a brief, because `battleBuilt` sets it up soon
        // afterwards.
        hud->setVisible(false);
        battle.addChild(MissionBriefLayer::create(), BRIEF_Z);
    }
}

void battleBuilt() {
    if (BattleUILayer* hud = BattleUILayer::_instance) {
        hud->setTitle("");
        hud->init_ui();
    }
}

void showResult(bool won, bool newLineRecord, bool newTimeRecord) {
    if (BattleUILayer::_instance)
        BattleUILayer::_instance->showComplete(won, newLineRecord, newTimeRecord);
}

// A battle that failed to load has no HUD, so the box can take its height.
void showLoadFailure(engine::Node& battle) {
    DialogMessageBox* box = DialogMessageBox::create(MESSAGE_BOX_NOTICE, TextId::MESSAGE_INVALID_FILE);
    box->callbackOK = returnToLevelChoice;
    battle.addChild(box, HUD_Z);
}

// False for a missing editor as well as for a visible one, so true means that there is an editor
// to open.
bool isEditorHidden() {
    return AIWindow::_instance && !AIWindow::_instance->isVisible();
}

void openEditor(BaseRobot* robot) {
    if (BattleUILayer::_instance)
        BattleUILayer::_instance->onRobotClick(robot);
}

bool isOnShow(const BaseRobot* robot) {
    return AIWindow::_instance && AIWindow::_instance->robot() == robot;
}

void beforeProgramRun() {
    if (AIWindow* editor = AIWindow::_instance) {
        editor->updateUI();
        editor->clearDebugInfo(false);
    }
}

void afterProgramRun() {
    if (AIWindow::_instance)
        AIWindow::_instance->finishDebugInfo();
}

void robotDied(const BaseRobot* robot) {
    // A true answer also proves that the editor exists, so it is used without another check.
    if (isOnShow(robot))
        AIWindow::_instance->showRobotDestroyed();
}

void forgetRobot(const BaseRobot* robot) {
    if (isOnShow(robot))
        AIWindow::_instance->setRobot(nullptr);
}

} // namespace vq::view
