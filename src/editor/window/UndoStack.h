#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vq {

/// The versions of the program on show, as the files "record_0", "record_1"... of one folder. A record that cannot be
/// read is out of reach, and so is all that lies beyond it; one that is not a program is set aside, and the player
/// told.
class UndoStack {
public:
    /// `folder` ends in '/', and is the stack's own to empty.
    explicit UndoStack(std::string folder) : folder_(std::move(folder)) {}

    /// Starts again with `text` as the only record.
    void reset(std::string_view text);
    /// Adds a record after the current one, in place of those undone; nothing when `text` is the current one.
    void record(std::string_view text);

    /// Each steps to the neighbouring record and gives its text, if there is one.
    std::optional<std::string> undo() { return moveTo(undoIndex_ - 1); }
    std::optional<std::string> redo() { return moveTo(undoIndex_ + 1); }
    [[nodiscard]] bool canUndo() const { return exists(undoIndex_ - 1); }
    [[nodiscard]] bool canRedo() const { return exists(undoIndex_ + 1); }

private:
    [[nodiscard]] std::string pathOf(int index) const;
    [[nodiscard]] bool exists(int index) const;
    std::optional<std::string> moveTo(int index);

    std::string folder_;
    int undoIndex_ = 0;
};

} // namespace vq
