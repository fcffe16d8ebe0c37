/*
 * Fills a level card and drives its start button, which either starts the level or retries a
 * failed download. Setup offers the fight first and hides the button again if the level must be
 * fetched; one of the download's two callbacks then brings it back with the fitting action.
 * Starting is passed to dismiss as a callback, while closing first asks the download whether it
 * can be abandoned.
 */
#include "frontend/dialogs/DialogChallengeMode.h"

#include "core/sound/SoundManager.h"
#include "core/text/TimeText.h"
#include "frontend/download/ForeignText.h"
#include "frontend/menu/StartLevel.h"
#include "ui/Layouts.h"

using namespace engine;

namespace vq {
namespace {

constexpr const char* NO_RECORD_TEXT = "--";
/// Keeps the title clear of the close button.
constexpr float TITLE_MARGIN = 76;

void startCurrentLevel() {
    // Outside player level mode, the current level is noted as the previous one before the event
    // goes out.
    if (DataManager* data = DataManager::getInstance(); !data->playerLevelMode)
        data->setPreviousLevelId(data->currentLevelNumber());
    EVENT_START_LEVEL.send();
}

} // namespace

bool DialogChallengeMode::init(const LevelDataConfig& level) {
    loadFrame("scenes/SceneChallengeMode.csb");
    showTitle(level);
    showRecords(level);
    closeButton_ = bindButton("button_close", {}, [this] { onButtonCloseClick(); });
    offer(TextId::FIGHT, [this] { onButtonStartClick(); });
    addStripe();

    key_ = level.key;
    // Must follow the first offer and the key: download hides the button that offer has set, and
    // fetches by key_.
    if (!level.isLocal || level.updateAvailable)
        download();
    return true;
}

void DialogChallengeMode::download() {
    startButton_->setVisible(false);
    download_.start(
        key_, *closeButton_, [this] { offer(TextId::FIGHT, [this] { onButtonStartClick(); }); },
        [this] {
            // Each retry hides the button again and fetches with the same key.
            offer(TextId::RETRY, [this] {
                playSound(SOUND_BUTTON_3);
                download();
            });
        });
}

void DialogChallengeMode::offer(TextId title, std::function<void()> action) {
    startButton_ = bindButton("button_start", textOf(title), std::move(action));
    startButton_->setVisible(true);
}

void DialogChallengeMode::showTitle(const LevelDataConfig& level) {
    const bool isPlayerLevel = DataManager::getInstance()->playerLevelMode;
    const std::string name =
        shownName(level.isLocal ? LangManager::getInstance()->getLevelInfoName(level.key, "name") : level.name);
    Text* title = setText("text_title",
                          isPlayerLevel ? "    " + name : levelTitleOf(TextId::LEVEL_TITLE_RECORD, level.number, name));
    title->setFont(levelTextFont(FONT_TEXT));
    // Fitted after the font is set, because the font decides how wide the title is. A panel 600
    // wide leaves it 600 - 2 * 76 = 448.
    title->fitInto({mainPanel()->contentSize().width - 2 * TITLE_MARGIN, 0}, READABLE_TEXT_SIZE);
}

void DialogChallengeMode::showRecords(const LevelDataConfig& level) {
    constexpr int NONE = LevelDataConfig::NO_RECORD;
    setText("label_line_usage", textOf(TextId::CHALLENGE_LINES));
    setText("label_speed", textOf(TextId::CHALLENGE_TIME));
    // NONE is a marker and not a count, so it is replaced before any number is formatted.
    widget<Text>("text_line_usage")
        ->setText(level.min_chips == NONE ? NO_RECORD_TEXT : std::to_string(level.min_chips));
    widget<Text>("text_speed")->setText(level.min_time == NONE ? NO_RECORD_TEXT : recordTimeText(level.min_time));
}

void DialogChallengeMode::onButtonStartClick() {
    dismiss(startCurrentLevel, SOUND_BUTTON_1);
}

void DialogChallengeMode::onButtonCloseClick() {
    if (download_.tryAbandon())
        dismiss();
}

} // namespace vq
