#pragma once

#include "core/LiveInstance.h"
#include "ui/dialogs/Dialog.h"

namespace vq {

class DraggableButton;

/// The editor of one chip's parameters. The HUD keeps one for the whole battle.
class DialogChipSettings : public Dialog, public LiveInstance<DialogChipSettings> {
public:
    static DialogChipSettings* create() { return engine::make<DialogChipSettings>(); }
    DialogChipSettings() : LiveInstance(this) {}

    void setTarget(DraggableButton* /*chip*/, bool isNew) { chipChanged = isNew; }
    void hideDialog() { removeFromParent(); }

    /// Whether closing should record an undo step.
    bool chipChanged = false;
};

} // namespace vq
