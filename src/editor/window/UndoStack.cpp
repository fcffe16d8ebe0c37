/*
 * Keeps a program's undo history as numbered files, where undoIndex_ names the current record and
 * moves only after a neighbouring one has been read and has passed the layout check.
 */
#include "editor/window/UndoStack.h"

#include "core/save/SaveFile.h"
#include "core/save/Saving.h"

using namespace engine;

namespace vq {

void UndoStack::reset(std::string_view text) {
    saving::remove(folder_);
    // From -1, the increment in record makes the first file "record_0".
    undoIndex_ = -1;
    record(text);
}

void UndoStack::record(std::string_view text) {
    if (saving::read(pathOf(undoIndex_)) == text)
        return;
    saving::write(SaveKind::UNDO, pathOf(++undoIndex_), text, files::Durability::SCRATCH);
    // Stops at the first missing number: after undoing from 4 to 1, a new record overwrites 2, and
    // this removes 3 and 4.
    for (int undone = undoIndex_ + 1; exists(undone); ++undone)
        saving::remove(pathOf(undone));
}

std::string UndoStack::pathOf(int index) const {
    return folder_ + "record_" + std::to_string(index);
}

bool UndoStack::exists(int index) const {
    return saving::isFile(pathOf(index));
}

std::optional<std::string> UndoStack::moveTo(int index) {
    std::optional<std::string> text = saving::read(pathOf(index));
    if (text && !isLaidOut(SaveLayout::PROGRAM, *text)) {
        saving::setAside(SaveKind::UNDO, pathOf(index));
        return std::nullopt;
    }
    if (text)
        undoIndex_ = index;
    return text;
}

} // namespace vq
