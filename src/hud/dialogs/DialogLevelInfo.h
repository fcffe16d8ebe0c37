#pragma once

#include "ui/dialogs/Dialog.h"

namespace vq {

/// The current level's name, task and hint, over the HUD's blur layer. What the level does not say stays empty.
class DialogLevelInfo : public Dialog {
public:
    static DialogLevelInfo* create() { return engine::make<DialogLevelInfo>(); }
    bool init();

    void onBackKey() override { onButtonCloseClick(); }

private:
    engine::Text* setLevelText(std::string_view name, std::string_view text) const;
    void removeHintRow();
    void onButtonCloseClick();
};

} // namespace vq
