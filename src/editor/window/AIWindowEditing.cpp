// The steps that change the program on show, and their undoing.

#include "core/sound/SoundManager.h"
#include "editor/EditorHost.h"
#include "editor/Offers.h"
#include "editor/palette/ChipList.h"
#include "editor/settings/DialogChipSettings.h"
#include "editor/window/AIWindow.h"
#include "editor/window/LineList.h"
#include "editor/window/UndoStack.h"
#include "editor/window/WindowFrame.h"

namespace vq {

// Lines.

void AIWindow::onButtonAddLineClick() {
    playSound(SOUND_BUTTON_1);
    lineList().appendEmptyLine();
    frame_->updateHint(false);
    // Recorded after the change, because a record is the program as it now stands. The other
    // editing steps keep this order too.
    addUndoRecord();
    editorHost::recordTask(TASK_ADD_LINE);
}

// Keeps at least one line on show, so the first line's add-command button stays there to be
// pressed.
void AIWindow::deleteLine(DraggableLine* line) {
    if (lineList().lineCount() == 1) {
        showNotice(TextId::MESSAGE_LAST_LINE);
        return;
    }
    lineList().remove(*line);
    addUndoRecord();
}

void AIWindow::duplicateLine(DraggableLine* line) {
    if (!line)
        return;
    lineList().duplicate(*line, robotId());
    frame_->updateHint(false);
    addUndoRecord();
}

// Chips.

void AIWindow::onAddChip(LineOpEvent request) {
    // Line numbers in requests and chips count from 1, and `lineAt` counts from 0.
    DraggableLine* line = lineList().lineAt(request.lineIndex - 1);
    const bool isCondition = request.kind == ChipCategory::CHIP_CONDITION;
    if (mode_ == EDITOR_RUN || !line || (!isCondition && request.kind != ChipCategory::CHIP_COMMAND))
        return;
    lineList().reveal(*line, request.kind);

    std::vector<int> ids = getAvailableChips(request.kind, line->content());
    if (ids.empty()) {
        // A line takes any number of conditions, so none to take means that the level offers none; a command goes
        // once on a line, so there may be none left for this line.
        if (isCondition)
            showNotice(TextId::NO_CONDITION_OFFERED);
        else if (getAvailableChips(request.kind, {}).empty())
            showNotice(TextId::NO_COMMAND_OFFERED);
        else
            showNotice(TextId::NO_AVAILABLE_COMMAND);
        return;
    }
    // Claimed only after the notices, whose early return would otherwise leave the window locked,
    // and before the chip is added, so that a refusal leaves no blank chip behind.
    if (!beginAnimation())
        return;

    newChip_ = line->addButton({.category = request.kind}, 0, robotId());
    line->updateButtonPosition(false);
    lineList().reveal(*newChip_);
    // Read last, since laying out the line and revealing the chip can both change where it stands
    // in the world.
    request.position = line->toWorld(newChip_->position());
    editorHost::addDialog(ChipList::create(request, newChip_, std::move(ids)));
    removeTutorialArrow();
}

void AIWindow::onChipMoved(DraggableButton* chip) {
    DraggableLine* line = lineList().lineAt(chip->lineIndex - 1);
    // The number alone may point to another line by now, so the chip must also still be a child of
    // that line.
    if (!line || chip->parent() != line)
        return;
    line->removeButton(chip);
    // `onAddChip` records nothing for its blank chip. Taking that chip off again restores the
    // program as last recorded, and no undo step appears.
    addUndoRecord();
}

void AIWindow::onShowChipSettingsDialog() {
    // The mode is tested first, so that a call during a run does not claim the window.
    if (mode_ == EDITOR_RUN || !beginAnimation())
        return;
    if (const DraggableButton* chip = DialogChipSettings::_instance->target())
        lineList().reveal(*chip);
    editorHost::showBlurLayer();
    editorHost::addDialog(DialogChipSettings::_instance);
}

void AIWindow::onHideChipSettingsDialog() {
    DialogChipSettings::_instance->hideDialog();
    editorHost::hideBlurLayer();
    if (DialogChipSettings::_instance->chipChanged)
        addUndoRecord();
}

// Undo.

void AIWindow::resetUndoStack() {
    undoStack_->reset(getCurrentAIData());
    updateUndoButtons();
}

void AIWindow::addUndoRecord() {
    // Each record is the text of the whole program, not of the single step.
    undoStack_->record(getCurrentAIData());
    updateUndoButtons();
}

void AIWindow::onButtonUndoClick() {
    playSound(SOUND_BUTTON_1);
    undo();
}

void AIWindow::onButtonRedoClick() {
    playSound(SOUND_BUTTON_1);
    redo();
}

void AIWindow::undo() {
    showRecord(undoStack_->undo());
}

void AIWindow::redo() {
    showRecord(undoStack_->redo());
}

// Loading a record adds none, so the steps ahead stay open to redo. Without a record the lines
// stay as they are and only the buttons are refreshed.
void AIWindow::showRecord(const std::optional<std::string>& text) {
    if (text)
        loadFromData(*text);
    updateUndoButtons();
}

void AIWindow::updateUndoButtons() {
    frame_->undoButton->setEnabled(undoStack_->canUndo());
    frame_->redoButton->setEnabled(undoStack_->canRedo());
}

} // namespace vq
