#pragma once

#include "frontend/dialogs/MenuDialog.h"
#include "frontend/download/PackageDownload.h"

namespace vq {

struct LevelDataConfig;

/// The card that shows the current level's title and records and offers to start it. It sends `EVENT_START_LEVEL` for
/// that. A player level that is missing or outdated is fetched first; when that fails, the card offers to try again.
class DialogChallengeMode : public MenuDialog {
public:
    /// The level is read only during the call.
    static DialogChallengeMode* create(const LevelDataConfig& level) {
        return engine::make<DialogChallengeMode>(level);
    }
    bool init(const LevelDataConfig& level);

    void onBackKey() override { onButtonCloseClick(); }

private:
    void showTitle(const LevelDataConfig& level);
    void showRecords(const LevelDataConfig& level);
    void onButtonStartClick();
    void onButtonCloseClick();
    /// Fetches the level, and offers to start it once it is in, or to try again.
    void download();
    /// The start button's title, and what it does.
    void offer(TextId title, std::function<void()> action);

    engine::Button* startButton_ = nullptr;
    std::string key_;
    engine::Button* closeButton_ = nullptr;
    PackageDownload download_{*this, Fetched::LEVEL};
};

} // namespace vq
