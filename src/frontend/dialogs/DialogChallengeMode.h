#pragma once

#include "frontend/download/PackageDownload.h"
#include "ui/dialogs/Dialog.h"

namespace vq {

struct LevelDataConfig;

/// The card that shows the current level's title and records and offers to start it. It sends `EVENT_START_LEVEL` for
/// that, and `EVENT_HIDE_BLUR_LAYER` whenever it closes. A player level that is missing or outdated is fetched first,
/// and meanwhile the dialog stays open.
class DialogChallengeMode : public Dialog {
public:
    /// The level is read only during the call.
    static DialogChallengeMode* create(const LevelDataConfig& level) {
        return engine::make<DialogChallengeMode>(level);
    }
    bool init(const LevelDataConfig& level);

private:
    void showTitle(const LevelDataConfig& level);
    void showRecords(const LevelDataConfig& level);
    void onButtonStartClick();
    void onButtonCloseClick();

    engine::Button* startButton_ = nullptr;
    PackageDownload download_{*this};
};

} // namespace vq
