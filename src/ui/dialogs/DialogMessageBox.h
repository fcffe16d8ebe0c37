#pragma once

#include "ui/dialogs/Dialog.h"

namespace vq {

enum MessageBoxType : int { MESSAGE_BOX_NOTICE, MESSAGE_BOX_CONFIRM };

/// A notice with one button, or a question with OK and Cancel. It covers the screen, whichever node it is added to,
/// until one of its buttons is pressed.
class DialogMessageBox : public Dialog {
public:
    /// `okTextId` titles a confirmation's OK button.
    static DialogMessageBox* create(MessageBoxType type, std::string_view text, TextId okTextId = TextId::OK) {
        return engine::make<DialogMessageBox>(type, text, okTextId);
    }
    static DialogMessageBox* create(MessageBoxType type, TextId textId, TextId okTextId = TextId::OK) {
        return create(type, textOf(textId), okTextId);
    }
    bool init(MessageBoxType type, std::string_view text, TextId okTextId);

    /// Cancels a question; a notice waits for its button.
    void onBackKey() override;

protected:
    void onEnter() override;

private:
    void setUpButtons(MessageBoxType type, TextId okTextId);
    void setUpMessage(std::string_view text);

    bool confirms_ = false;
};

} // namespace vq
