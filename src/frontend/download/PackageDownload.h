#pragma once

#include "engine/base/Event.h"
#include "engine/net/Downloader.h"
#include "frontend/download/LevelServer.h"

#include <future>

namespace engine {
class Node;
}

namespace vq {

class Dialog;
class WaitingOverlay;

/// The current level's package has been unpacked.
inline engine::Event<> EVENT_DOWNLOAD_COMPLETE{"EVENT_DOWNLOAD_COMPLETE"};

/// Fetches and installs a level's package for the dialog that owns it. The dialog's panel is veiled meanwhile, and a
/// failure is told in a notice over the dialog. The install runs on a thread of its own, since the largest package
/// takes longer than a frame. Destroying it abandons the download, but waits for an install that has begun.
class PackageDownload {
public:
    /// For so long a download holds its dialog open. After that the player may give up on it.
    static constexpr float PATIENCE_SECONDS = 3;

    /// `fetched` says where the key came from, for what a failure tells.
    PackageDownload(Dialog& dialog, Fetched fetched) : dialog_(dialog), fetched_(fetched) {}

    /// On success the level becomes the current one, `EVENT_DOWNLOAD_COMPLETE` is sent, and then `onInstalled` runs.
    /// A failure is told, and then `onFailed` runs, if there is one.
    /// `closeButton`, a child of the dialog's panel, comes out from under the veil once the player may give up.
    void start(const std::string& key, engine::Node& closeButton, std::function<void()> onInstalled,
               std::function<void()> onFailed = {});
    [[nodiscard]] bool isWaiting() const { return downloader_ != nullptr || isInstalling(); }
    /// The package has arrived, and is being unpacked into its folder.
    [[nodiscard]] bool isInstalling() const { return install_.valid(); }
    /// Gives up a download that has outlasted `PATIENCE_SECONDS`, but not an install. True when none runs any more.
    [[nodiscard]] bool tryAbandon();

private:
    void startWaiting();
    void onOverdue();
    void stopWaiting();
    enum class Installed { YES, DAMAGED, DISK_FULL };

    /// On the install's own thread: touches nothing but the files.
    static Installed installPackage(const std::string& archive, const std::string& key, const std::string& folder);

    void onFileTaskSuccess(const engine::DownloadTask& task);
    void checkInstall();
    void onTaskError(const engine::DownloadTask& task, const engine::DownloadError& error);
    /// Tells of a failure.
    void fail(std::string_view text);

    Dialog& dialog_;
    Fetched fetched_;
    WaitingOverlay* waitingLayer_ = nullptr;
    engine::Node* closeButton_ = nullptr;
    int closeButtonZ_ = 0;
    bool overdue_ = false;
    std::unique_ptr<engine::Downloader> downloader_;
    std::future<Installed> install_;
    engine::Connection installListener_;
    std::string key_;
    std::function<void()> onInstalled_;
    std::function<void()> onFailed_;
};

} // namespace vq
