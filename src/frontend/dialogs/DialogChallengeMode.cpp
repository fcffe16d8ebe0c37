#include "frontend/dialogs/DialogChallengeMode.h"

#include "core/text/TimeText.h"
#include "frontend/download/ForeignText.h"
#include "frontend/menu/StartLevel.h"
#include "ui/dialogs/BlurEvent.h"

#include <fmt/core.h>

using namespace engine;

namespace vq {
namespace {

constexpr const char* NO_RECORD_TEXT = "--";
/// Keeps the title clear of the close button.
constexpr float TITLE_MARGIN = 76;

void startCurrentLevel() {
    if (DataManager* data = DataManager::getInstance(); !data->playerLevelMode) {
        const LevelDataConfig* level = data->currentLevel();
        data->setPreviousLevelId(level ? level->number : 0);
    }
    EVENT_START_LEVEL.send();
}

} // namespace

bool DialogChallengeMode::init(const LevelDataConfig& level) {
    loadFrame("scenes/SceneChallengeMode.csb");
    showTitle(level);
    showRecords(level);
    bindButton("button_close", {}, [this] { onButtonCloseClick(); });
    startButton_ = bindButton("button_start", textOf(TextId::FIGHT), [this] { onButtonStartClick(); });
    addStripe();

    if (!level.isLocal || level.updateAvailable) {
        startButton_->setVisible(false);
        download_.start(level.key, [this] { startButton_->setVisible(true); });
    }
    return true;
}

void DialogChallengeMode::showTitle(const LevelDataConfig& level) {
    const bool isPlayerLevel = DataManager::getInstance()->playerLevelMode;
    const std::string name =
        shownName(level.isLocal ? LangManager::getInstance()->getLevelInfoName(level.key, "name") : level.name);
    Text* title = setText("text_title", isPlayerLevel ? "    " + name : fmt::format("{}. {}", level.number, name));
    title->setFont(levelTextFont(FONT_TEXT));
    title->scaleToWidth(std::min(title->contentSize().width, mainPanel()->contentSize().width - 2 * TITLE_MARGIN));
}

void DialogChallengeMode::showRecords(const LevelDataConfig& level) {
    constexpr int NONE = LevelDataConfig::NO_RECORD;
    setText("label_line_usage", textOf(TextId::CHALLENGE_LINES));
    setText("label_speed", textOf(TextId::CHALLENGE_TIME));
    widget<Text>("text_line_usage")
        ->setText(level.min_chips == NONE ? NO_RECORD_TEXT : std::to_string(level.min_chips));
    widget<Text>("text_speed")->setText(level.min_time == NONE ? NO_RECORD_TEXT : recordTimeText(level.min_time));
}

void DialogChallengeMode::onButtonStartClick() {
    close(startCurrentLevel, SOUND_BUTTON_1);
    EVENT_HIDE_BLUR_LAYER.send();
}

void DialogChallengeMode::onButtonCloseClick() {
    if (download_.isWaiting())
        return;
    close();
    EVENT_HIDE_BLUR_LAYER.send();
}

} // namespace vq
