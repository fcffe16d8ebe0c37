#pragma once

#include "frontend/dialogs/MenuDialog.h"

namespace vq {

/// One text, with a picture above it or without, that crawls to its end by itself when it is too long for the panel.
class DialogDiary : public MenuDialog {
public:
    /// A picture that is not named, or cannot be read, is left out.
    static DialogDiary* create(std::string_view message, std::string_view picturePath = {}) {
        return engine::make<DialogDiary>(message, picturePath);
    }
    bool init(std::string_view message, std::string_view picturePath);

    engine::Text* titleText = nullptr;

    void onBackKey() override { dismiss(); }

private:
    void fillPage(std::string_view message, std::string_view picturePath);
};

} // namespace vq
