#pragma once

#include "frontend/dialogs/MenuDialog.h"
#include "frontend/download/PackageDownload.h"

namespace engine {
class TextField;
enum class TextFieldEvent;
} // namespace engine

namespace vq {

/// What is left of typed text in a level's code: digits, '_' and letters, in lower case.
std::string levelCodeOf(std::string_view typed);

/// Fetches a level by its code, be it on the server's list or not, and starts it with `EVENT_START_LEVEL`.
class DialogDownloadLevel : public MenuDialog {
public:
    static DialogDownloadLevel* create() { return engine::make<DialogDownloadLevel>(); }
    bool init();

    void onBackKey() override { onBackgroundClick(); }

private:
    void textFieldEvent(engine::TextFieldEvent event);
    void onBackgroundClick();
    void onButtonDownloadClick();
    void startLevel();

    engine::TextField* textField_ = nullptr;
    engine::Button* closeButton_ = nullptr;
    PackageDownload download_{*this, Fetched::LEVEL_BY_CODE};
};

} // namespace vq
