#pragma once

#include "core/data/HelpTerm.h"
#include "ui/dialogs/Dialog.h"

namespace vq {

/// A looping demonstration of a waypoint dialog. Once it has played through, or at once when the task has none, a tap
/// closes it.
class DialogAnimGuide : public Dialog {
public:
    static DialogAnimGuide* create(TutorialTask task) { return engine::make<DialogAnimGuide>(task); }
    bool init(TutorialTask task);

    [[nodiscard]] bool isClosable() const { return closable_; }

    /// As a tap on it.
    void onBackKey() override;

private:
    /// False when there is nothing to show.
    bool addAnimation(TutorialTask task);
    void animEndListener();

    engine::Widget* background_ = nullptr;
    bool closable_ = false;
};

} // namespace vq
