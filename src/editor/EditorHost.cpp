/*
 * Passes the editor's requests to the HUD through its `_instance` pointer, which is tested on each
 * call, and keeps the record of done tutorial tasks in `DataManager`, so that tasks count even
 * without a HUD.
 */
#include "editor/EditorHost.h"

#include "core/DataManager.h"
#include "hud/BattleUILayer.h"

namespace vq::editorHost {
namespace {

constexpr int DIALOG_Z = 1000;

void tellHud(void (BattleUILayer::*call)()) {
    if (BattleUILayer* hud = BattleUILayer::_instance)
        (hud->*call)();
}

} // namespace

void addDialog(engine::Node* dialog) {
    if (BattleUILayer* hud = BattleUILayer::_instance)
        hud->addChild(dialog, DIALOG_Z);
}

void showBlurLayer() {
    tellHud(&BattleUILayer::showBlurLayer);
}

void hideBlurLayer() {
    tellHud(&BattleUILayer::hideBlurLayer);
}

void showPlayBar() {
    tellHud(&BattleUILayer::showPlayBar);
}

void closeAIEditor() {
    tellHud(&BattleUILayer::closeAIEditor);
}

void updateHelpLabel() {
    tellHud(&BattleUILayer::updateHelpLabel);
}

bool isTaskOpen(TutorialTask task) {
    const DataManager& data = *DataManager::getInstance();
    return !data.playerLevelMode && !data.doneTasks.contains(task);
}

// A task already done, or any in player-level mode, changes and refreshes nothing, so callers may
// report it on each occurrence.
void recordTask(TutorialTask task) {
    if (!isTaskOpen(task))
        return;
    DataManager::getInstance()->setTaskDone(task);
    updateHelpLabel();
}

} // namespace vq::editorHost
