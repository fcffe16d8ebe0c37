#pragma once

/// Everything that the editor asks of the HUD above it. Without a HUD, nothing is shown.

#include "core/data/HelpTerm.h"

namespace engine {
class Node;
}

namespace vq::editorHost {

/// Puts the chip palette or the parameter editor over everything else.
void addDialog(engine::Node* dialog);
void showBlurLayer();
void hideBlurLayer();
void showPlayBar();
void closeAIEditor();
void updateHelpLabel();

/// Whether the tutorial still waits for the player to do this; never in player-level mode.
[[nodiscard]] bool isTaskOpen(TutorialTask task);
/// Marks an open task as done and refreshes the help button.
void recordTask(TutorialTask task);

} // namespace vq::editorHost
