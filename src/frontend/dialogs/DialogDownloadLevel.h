#pragma once

#include "frontend/download/PackageDownload.h"
#include "ui/dialogs/Dialog.h"

namespace engine {
class TextField;
}

namespace vq {

/// What is left of typed text in a level's code: digits, '_' and letters, in lower case.
std::string levelCodeOf(std::string_view typed);

/// Fetches a level by its code, be it on the server's list or not, and starts it with `EVENT_START_LEVEL`.
/// It sends `EVENT_HIDE_BLUR_LAYER` when it closes, which it refuses to do during a download.
class DialogDownloadLevel : public Dialog {
public:
    static DialogDownloadLevel* create() { return engine::make<DialogDownloadLevel>(); }
    bool init();

private:
    void onBackgroundClick();
    void onButtonDownloadClick();
    void startLevel();

    engine::TextField* textField_ = nullptr;
    PackageDownload download_{*this};
};

} // namespace vq
