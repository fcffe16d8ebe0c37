/*
 * Takes a level from request to unpacked folder while an overlay veils the dialog. A finished
 * download is handed to a background task, whose future is polled on EVENT_STEP, so the dialog and
 * the game data are touched from the step listener and not from that task. Which of downloader_
 * and install_ is set tells the phase. Once waiting has begun, the veil is taken down before
 * either callback runs.
 */
#include "frontend/download/PackageDownload.h"

#include "core/DataManager.h"
#include "core/data/PlayerLevelList.h"
#include "engine/action/Actions.h"
#include "engine/io/Files.h"
#include "engine/scene/FrameDriver.h"
#include "frontend/download/LevelPackage.h"
#include "frontend/download/LevelServer.h"
#include "frontend/download/WaitingOverlay.h"
#include "ui/dialogs/DialogMessageBox.h"

#include <cerrno>

using namespace engine;

namespace vq {
namespace {

constexpr int Z_OVERLAY = 100;
constexpr std::uint8_t DARKNESS = 220;

// std::errc has no name for an exceeded quota, so that one is compared by its number.
bool isDiskFull(std::error_code fault) {
    return fault == std::errc::no_space_on_device || fault.value() == EDQUOT;
}

} // namespace

void PackageDownload::start(const std::string& key, Node& closeButton, std::function<void()> onInstalled,
                            std::function<void()> onFailed) {
    // Stored before the key is checked, because fail() calls it. A bad key ends here with no veil
    // to take down, so stopWaiting(), which needs closeButton_, is not called.
    onFailed_ = std::move(onFailed);
    if (!isLevelKey(key)) {
        fail(textOf(TextId::MESSAGE_INVALID_FILE));
        return;
    }
    key_ = key;
    closeButton_ = &closeButton;
    closeButtonZ_ = closeButton.z();
    onInstalled_ = std::move(onInstalled);
    startWaiting();

    downloader_ = std::make_unique<Downloader>(DownloaderSettings{.maxBytes = LevelPackage::MAX_DOWNLOAD_BYTES});
    downloader_->onSuccess = [this](const DownloadTask& task) { onFileTaskSuccess(task); };
    downloader_->onError = [this](const DownloadTask& task, const DownloadError& error) { onTaskError(task, error); };
    const std::string file = key + ".zip";
    fetchFromServer(*downloader_, file, file);
}

bool PackageDownload::tryAbandon() {
    // Before the download is overdue this changes nothing and returns false; with nothing running
    // it returns true.
    if (overdue_ && !isInstalling())
        stopWaiting();
    return !isWaiting();
}

void PackageDownload::startWaiting() {
    if (!waitingLayer_) {
        waitingLayer_ = WaitingOverlay::create(dialog_.mainPanel()->contentSize());
        dialog_.mainPanel()->addChild(waitingLayer_, Z_OVERLAY);
    }
    waitingLayer_->setTouchEnabled(true);
    waitingLayer_->startWaiting(DARKNESS);
    // The overlay drops this with its other actions when the wait ends.
    waitingLayer_->runAction(act::after(PATIENCE_SECONDS, [this] { onOverdue(); }));
}

void PackageDownload::onOverdue() {
    // The server has answered by then; an install cannot be given up, and ends soon.
    if (isInstalling())
        return;
    overdue_ = true;
    // The button and the veil share a parent, so 101 against 100 puts the button on top.
    // stopWaiting() gives it back its old place.
    closeButton_->setZ(Z_OVERLAY + 1);
    waitingLayer_->setCaption(TextId::MESSAGE_SERVER_SLOW);
}

void PackageDownload::stopWaiting() {
    downloader_.reset();
    overdue_ = false;
    closeButton_->setZ(closeButtonZ_);
    waitingLayer_->setTouchEnabled(false);
    waitingLayer_->stopWaiting();
}

void PackageDownload::onFileTaskSuccess(const DownloadTask& task) {
    downloader_.reset();
    // The launch policy is needed: a deferred task would never report ready to the zero wait in
    // checkInstall(), and the veil would stay for good.
    install_ = std::async(std::launch::async, installPackage, task.storagePath, key_, getPath(PATH_DOWNLOADED_LEVELS));
    installListener_ = EVENT_STEP.listen([this](float) { checkInstall(); });
}

PackageDownload::Installed PackageDownload::installPackage(const std::string& archive, const std::string& key,
                                                           const std::string& folder) {
    const auto package = LevelPackage::open(files::read(archive).value_or(""), key);
    if (!package) {
        // What came is no level, and no use on the next try.
        files::remove(archive);
        return Installed::DAMAGED;
    }
    const std::error_code fault = package->install(folder);
    if (!fault)
        return Installed::YES;
    return isDiskFull(fault) ? Installed::DISK_FULL : Installed::DAMAGED;
}

void PackageDownload::checkInstall() {
    if (install_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // get() leaves the future invalid, which ends isInstalling(). The listener has to go in the
    // same call, since waiting on an invalid future at the next step is undefined.
    const Installed installed = install_.get();
    installListener_.disconnect();
    stopWaiting();
    if (installed != Installed::YES) {
        fail(textOf(installed == Installed::DISK_FULL ? TextId::MESSAGE_DISK_FULL : TextId::MESSAGE_INVALID_FILE));
        return;
    }
    // Set before the event is sent, so that its listeners already find the new level as the
    // current one.
    DataManager::getInstance()->currentLevelKey = key_;
    EVENT_DOWNLOAD_COMPLETE.send();
    onInstalled_();
}

void PackageDownload::onTaskError(const DownloadTask& task, const DownloadError& error) {
    // Also drops the downloader, so isWaiting() is false by the time onFailed_ runs.
    stopWaiting();
    fail(downloadErrorText(task, error, fetched_));
}

void PackageDownload::fail(std::string_view text) {
    dialog_.addChild(DialogMessageBox::create(MESSAGE_BOX_NOTICE, text));
    if (onFailed_)
        onFailed_();
}

} // namespace vq
