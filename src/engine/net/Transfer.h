#pragma once

#include "engine/net/Downloader.h"

#include <curl/curl.h>

#include <array>
#include <cstdio>
#include <optional>

namespace engine {

/// One task of a `Downloader` while it runs: its libcurl handle and its partial file, which goes with it unless the
/// download succeeds. `multi` must outlive it.
class Transfer {
public:
    Transfer(DownloadTask task, const DownloaderSettings& settings, CURLM* multi);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    [[nodiscard]] const DownloadTask& task() const { return task_; }
    [[nodiscard]] bool uses(const CURL* handle) const { return handle == curl_.get(); }
    [[nodiscard]] std::int64_t receivedBytes() const { return receivedBytes_; }
    /// 0 when unknown.
    [[nodiscard]] std::int64_t expectedBytes() const;
    /// The bytes received since the last call.
    std::int64_t takeNewBytes();

    /// Takes libcurl's verdict and, when all is well, moves the file to its place.
    void finish(CURLcode result);
    [[nodiscard]] bool isFinished() const { return finished_; }
    [[nodiscard]] const std::optional<DownloadError>& error() const { return error_; }

private:
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

    [[nodiscard]] std::string partialPath() const { return task_.storagePath + Downloader::PARTIAL_SUFFIX; }
    void configure(const DownloaderSettings& settings);
    /// Closes the partial file, and removes it unless it has been moved into place.
    void removePartial();
    void fail(DownloadError error);
    void failToStore();

    DownloadTask task_;
    CURLM* multi_;
    std::int64_t maxBytes_;
    std::int64_t receivedBytes_ = 0;
    std::int64_t takenBytes_ = 0;
    bool finished_ = false;
    std::optional<DownloadError> error_;
    std::array<char, CURL_ERROR_SIZE> curlMessage_{};
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    std::unique_ptr<CURL, void (*)(CURL*)> curl_;
};

} // namespace engine
