/*
 * Shows the browser of player levels: it fetches a list and a notice from the server, merges the
 * list with the installed levels and builds the pages of tiles from the result. Both answers come
 * through one pair of callbacks, which tell them apart by the task's identifier, and they may come
 * in either order. `listFetch_` and `noticeError_` carry what one answer must know of the other. A
 * tapped tile makes its level the current one in the data store, and the download handler reads
 * that key back. Leaving by the back button or by a level's start drops the downloader first.
 */
#include "frontend/players/PlayerLevelScene.h"

#include "core/data/PlayerLevelList.h"
#include "core/sound/SoundManager.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "frontend/dialogs/DialogChallengeMode.h"
#include "frontend/dialogs/DialogDiary.h"
#include "frontend/dialogs/DialogDownloadLevel.h"
#include "frontend/download/InstalledLevels.h"
#include "frontend/download/LevelPackage.h"
#include "frontend/download/LevelServer.h"
#include "frontend/download/PackageDownload.h"
#include "frontend/download/WaitingOverlay.h"
#include "frontend/menu/StartLevel.h"
#include "frontend/players/LevelPages.h"
#include "frontend/players/PlayerLevelButton.h"
#include "hud/controls/HudButton.h"
#include "ui/buttons/PCButton.h"
#include "ui/dialogs/DialogMessageBox.h"

#include <utility>

using namespace engine;

namespace vq {
namespace {

constexpr std::string_view LIST_TASK = "list";
constexpr std::string_view NOTICE_TASK = "info";
// 4,194,304 bytes. The limit belongs to the downloader that fetches both the list and the notice.
constexpr std::int64_t MAX_LIST_BYTES = 4 << 20;

/// Above the waiting overlay and the pages.
constexpr int Z_CONTROLS = 1;
constexpr Vec2 BUTTON_STEP{0, -90};
constexpr float TITLE_SIZE = 28;
constexpr float TITLE_INDENT = 50;
constexpr std::uint8_t WAITING_DARKNESS = 128;

constexpr float CORNER_SIDE = 64;
constexpr int CORNER_TAPS = 3;
constexpr float CORNER_TAP_SECONDS = 2;

} // namespace

bool PlayerLevelScene::init() {
    startLevelListener_ = EVENT_START_LEVEL.listen([this] { onStartLevel(); });
    downloadCompleteListener_ = EVENT_DOWNLOAD_COMPLETE.listen([this] { onDownloadComplete(); });
    DataManager::getInstance()->playerLevelMode = true;
    // Comes before the installed levels are read, which happens only once the list's fetch has
    // ended.
    LevelPackage::recoverInstalls(getPath(PATH_DOWNLOADED_LEVELS));

    addBackground();
    addWanderingAssistant();
    addButtons();
    addTitleBar();
    // Only the first finger of a batch counts towards the corner taps.
    listeners().touches.began = [this](std::span<const Touch> touches) {
        onTouchBegan(toLocal(touches.front().position));
    };
    onBackKey([this] { onButtonBackClick(); });
    startFetching();
    return true;
}

void PlayerLevelScene::addButtons() {
    PCButton* back = createBackButton([this] { onButtonBackClick(); });
    addChild(back, Z_CONTROLS);

    HudButton* notice = HudButton::create("info", [this] { onButtonInfoClick(); });
    notice->setPosition(back->position() + BUTTON_STEP);
    addChild(notice, Z_CONTROLS);

    // There is no forum to lead to.
    PCButton* forum = PCButton::create("ui/button_forum_up.png", "ui/button_forum_up.png", "ui/button_forum_down.png",
                                       {}, "ui/button_back_frame.png");
    forum->setPosition(notice->position() + BUTTON_STEP);
    forum->setVisible(false);
    addChild(forum, Z_CONTROLS);
}

void PlayerLevelScene::addTitleBar() {
    Sprite* bar = Sprite::create("ui/player_levels_title_bg.png");
    bar->setAnchor({0, 1});
    bar->setPosition({0, contentSize().height});
    addChild(bar, Z_CONTROLS);

    Label* title = Label::create(textOf(TextId::PLAYER_LEVELS), fontOf(), TITLE_SIZE);
    title->setAnchor({0, 0.5f});
    title->setPosition({TITLE_INDENT, bar->contentSize().height / 2});
    bar->addChild(title);
}

void PlayerLevelScene::startFetching() {
    downloader_ = std::make_unique<Downloader>(DownloaderSettings{.maxBytes = MAX_LIST_BYTES});
    // The callbacks are in place before the first fetch begins, so no answer can find them unset.
    downloader_->onSuccess = [this](const DownloadTask& task) { onFileTaskSuccess(task); };
    downloader_->onError = [this](const DownloadTask& task, const DownloadError& error) { onTaskError(task, error); };
    fetchFromServer(*downloader_, "list.json", FETCHED_LIST_FILE, LIST_TASK);
    fetchFromServer(*downloader_, "info.json", SERVER_NOTICE_FILE, NOTICE_TASK);

    waitingLayer_ = WaitingOverlay::create(contentSize());
    addChild(waitingLayer_);
    waitingLayer_->startWaiting(WAITING_DARKNESS);
    // As a level's download does, a list that keeps the player waiting says so; the back button stays above it. The
    // overlay drops this with its other actions when the wait ends.
    waitingLayer_->runAction(act::after(PackageDownload::PATIENCE_SECONDS,
                                        [this] { waitingLayer_->setCaption(TextId::MESSAGE_SERVER_SLOW); }));
}

void PlayerLevelScene::onFileTaskSuccess(const DownloadTask& task) {
    if (task.identifier == LIST_TASK) {
        // A list that arrives but is refused takes the same path as a failed download, so the
        // installed levels still appear.
        if (!acceptFetchedList()) {
            onTaskError(task, {.message = "the list does not read as one", .failure = DownloadFailure::UNREADABLE});
            return;
        }
        listFetch_ = ListFetch::ARRIVED;
        // Both sources must be in the listing before `initLevels()` builds the pages from it.
        initServerList();
        initLocalList();
        initLevels();
        showNoticeError();
    } else if (acceptFetchedNotice()) {
        // A new notice opens by itself, just as if the player had pressed its button.
        onButtonInfoClick();
    }
}

void PlayerLevelScene::onTaskError(const DownloadTask& task, const DownloadError& error) {
    if (task.identifier != LIST_TASK) {
        // A server without a notice has nothing to tell; one that fails to send it is told, once the list is in, since
        // a failed list is told already, and for the same reason.
        if (error.failure == DownloadFailure::NOT_FOUND || listFetch_ == ListFetch::FAILED)
            return;
        // While the list is still pending the text waits here: the list's arrival shows it, and
        // the list's failure discards it.
        noticeError_ = downloadErrorText(task, error, Fetched::LIST);
        if (listFetch_ == ListFetch::ARRIVED)
            showNoticeError();
        return;
    }
    listFetch_ = ListFetch::FAILED;
    // Drops a notice error that came first. One that comes later is stopped by the FAILED state,
    // so the player sees a single box for both.
    noticeError_.clear();
    initLocalList();
    initLevels();

    DialogMessageBox* box = DialogMessageBox::create(MESSAGE_BOX_NOTICE, downloadErrorText(task, error, Fetched::LIST));
    // With no level installed there is nothing to browse, so OK leads back to the title. Otherwise
    // the player stays with the installed levels.
    if (listing_.isEmpty())
        box->callbackOK = [this] { onErrorCallbackOK(); };
    addChild(box, Z_DIALOG);
}

void PlayerLevelScene::showNoticeError() {
    // The exchange empties the member as it hands the text over, so an error is shown once.
    if (!noticeError_.empty())
        addChild(DialogMessageBox::create(MESSAGE_BOX_NOTICE, std::exchange(noticeError_, {})), Z_DIALOG);
}

void PlayerLevelScene::initServerList() {
    const Json list = Json::load(downloadPath(SERVER_LIST_FILE));
    listing_.addServerList(list.root());
}

void PlayerLevelScene::initLocalList() {
    const Json list = Json::load(downloadPath(PLAYER_LEVEL_LIST_FILE));
    listing_.addLocalList(list.root(), DataManager::getInstance()->playerLevelConfigs);
}

void PlayerLevelScene::initLevels() {
    waitingLayer_->stopWaiting();
    // Once the list is known the corner taps must come quickly, whether it names levels or not.
    scheduleUpdate();
    // `pages_` stays null here, which `onDownloadComplete()` has to allow for.
    if (listing_.isEmpty())
        return;
    listing_.placeEndLast();
    pages_ = LevelPages::create(listing_, [this](const std::string& key) { onButtonLevelClick(key); });
    addChild(pages_);
}

void PlayerLevelScene::update(float dt) {
    tapTimer_ = std::max(0.0f, tapTimer_ - dt);
}

// Counts taps in the bottom right corner; y grows upwards, so on a screen 1280 wide the corner is
// x from 1216 and y up to 64. The first tap opens a window of two seconds that later taps do not
// extend. Taps at 0, 1 and 1.9 seconds open the dialog; with the third at 2.1 seconds, that tap
// starts a new count at 1. Before `initLevels()` schedules `update()`, the timer stands still and
// slow taps count too.
void PlayerLevelScene::onTouchBegan(Vec2 point) {
    if (point.x < contentSize().width - CORNER_SIDE || point.y > CORNER_SIDE)
        return;
    if (tapTimer_ <= 0) {
        tapTimer_ = CORNER_TAP_SECONDS;
        tapCount_ = 0;
    }
    if (++tapCount_ == CORNER_TAPS) {
        tapCount_ = 0;
        playSound(SOUND_BUTTON_3);
        showDialog(DialogDownloadLevel::create());
    }
}

void PlayerLevelScene::onButtonLevelClick(const std::string& key) {
    // Two fingers can tap two tiles, and a start dialog speaks for the current level only.
    if (isDialogOpen())
        return;
    // Set before the dialog opens, since a download that completes is booked under this key.
    DataManager::getInstance()->currentLevelKey = key;
    showDialog(DialogChallengeMode::create(*listing_.find(key)));
}

void PlayerLevelScene::onButtonInfoClick() {
    playSound(SOUND_BUTTON_3);
    DialogDiary* dialog = DialogDiary::create(noticeText());
    dialog->titleText->setText(textOf(TextId::PLAYER_LEVELS));
    showDialog(dialog);
}

void PlayerLevelScene::onButtonBackClick() {
    playSound(SOUND_BUTTON_3);
    // An answer during the fade would open a dialog that nobody can read.
    downloader_.reset();
    leaveForTitle();
}

void PlayerLevelScene::onStartLevel() {
    // As with the back button, no answer may open a dialog once the screen is being left.
    downloader_.reset();
    prepareLevelStart();
    leaveFor(SCENE_LEVEL_SPLASH);
}

void PlayerLevelScene::onDownloadComplete() {
    // The event carries no key, so the finished level is taken to be the current one. The key must
    // therefore not change while a download runs.
    const std::string key = DataManager::getInstance()->currentLevelKey;
    bookInstalledLevel(key);
    listing_.markInstalled(key);
    // There may be no pages yet, or no tile for this key; the level is booked and marked all the
    // same.
    if (PlayerLevelButton* button = pages_ ? pages_->button(key) : nullptr)
        button->updateUIForLevelUpdate();
}

} // namespace vq
