#pragma once

#include "ui/dialogs/BlurEvent.h"
#include "ui/dialogs/Dialog.h"

namespace vq {

/// A dialog that a menu screen shows over its blur layer, and that takes the layer with it when it goes.
class MenuDialog : public Dialog {
protected:
    /// Closes the dialog as `close` does, and then sends `EVENT_HIDE_BLUR_LAYER`.
    void dismiss(std::function<void()> callback = {}, SoundId sound = SOUND_BUTTON_3) {
        close(std::move(callback), sound);
        EVENT_HIDE_BLUR_LAYER.send();
    }
};

} // namespace vq
