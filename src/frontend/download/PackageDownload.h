#pragma once

#include "engine/base/Event.h"
#include "engine/net/Downloader.h"

namespace vq {

class Dialog;
class WaitingOverlay;

/// The current level's package has been unpacked.
inline engine::Event<> EVENT_DOWNLOAD_COMPLETE{"EVENT_DOWNLOAD_COMPLETE"};

/// Fetches and installs a level's package for the dialog that owns it. The dialog's panel is veiled meanwhile, and a
/// failure is told in a notice over the dialog. Destroying it abandons the download.
class PackageDownload {
public:
    explicit PackageDownload(Dialog& dialog) : dialog_(dialog) {}

    /// On success the level becomes the current one, `EVENT_DOWNLOAD_COMPLETE` is sent, and then `onInstalled` runs.
    void start(const std::string& key, std::function<void()> onInstalled);
    [[nodiscard]] bool isWaiting() const { return downloader_ != nullptr; }

private:
    void startWaiting();
    void stopWaiting();
    void onFileTaskSuccess(const engine::DownloadTask& task);
    void onTaskError(const engine::DownloadError& error);
    void showNotice(std::string_view text);

    Dialog& dialog_;
    WaitingOverlay* waitingLayer_ = nullptr;
    std::unique_ptr<engine::Downloader> downloader_;
    std::string key_;
    std::function<void()> onInstalled_;
};

} // namespace vq
