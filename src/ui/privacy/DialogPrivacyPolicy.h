#pragma once

#include "ui/dialogs/Dialog.h"

namespace vq {

/// Asks the player to accept the privacy policy and the terms. Agree runs `callbackOK` and Exit `callbackCancel`;
/// keeping the consent, or ending the game, is the opener's work. The back key leaves the choice to the player.
class DialogPrivacyPolicy : public Dialog {
public:
    static DialogPrivacyPolicy* create() { return engine::make<DialogPrivacyPolicy>(); }
    bool init();

private:
    void addSummary();
};

} // namespace vq
