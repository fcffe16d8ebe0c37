#pragma once

#include "ui/dialogs/Dialog.h"

#include <optional>
#include <utility>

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
    /// A notice in a narrower, taller box, on the wider side of `kept` (in world points), which it leaves in sight.
    static DialogMessageBox* createBeside(std::string_view text, engine::Rect kept) {
        return engine::make<DialogMessageBox>(MESSAGE_BOX_NOTICE, text, TextId::OK, kept);
    }
    bool init(MessageBoxType type, std::string_view text, TextId okTextId, std::optional<engine::Rect> kept = {});

    /// Where its panel stands, frame and all, in world points, once it is on the screen.
    [[nodiscard]] engine::Rect panelBounds() const;

    /// Cancels a question, and answers a notice as its one button does.
    void onBackKey() override;

protected:
    void onEnter() override;

private:
    void setUpButtons(MessageBoxType type, TextId okTextId);
    void setUpMessage(std::string_view text);
    /// The side of `kept` with more room, as the centre of the panel's column and its width.
    [[nodiscard]] std::pair<float, float> sideOf(engine::Rect kept) const;

    bool confirms_ = false;
};

} // namespace vq
