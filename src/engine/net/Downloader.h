#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct DownloadTask {
    std::string url;
    std::string storagePath;
    /// The caller's own name for the task.
    std::string identifier;
};

/// What went wrong, in terms that a player can act on.
enum class DownloadFailure {
    NOT_FOUND,   ///< The server, or the folder of a `file:` address, has no such file.
    UNREACHABLE, ///< No way through: no network, no such host, a refused connection, a broken certificate.
    NO_ANSWER,   ///< No answer in time.
    SERVER,      ///< An answer, but not the file: another error status, a bad address.
    CUT_SHORT,   ///< The file, but not all of it.
    TOO_LARGE,   ///< A file larger than the downloader takes.
    STORAGE,     ///< The file could not be written.
    UNREADABLE,  ///< All of a file, which its caller found not to be what was asked for.
};

struct DownloadError {
    /// The file could not be written.
    static constexpr int STORAGE = -2;
    /// The address, the network or the server failed.
    static constexpr int TRANSFER = -3;

    int code = TRANSFER;
    /// The HTTP status when the server refused, else libcurl's code or, for storage, errno.
    int internalCode = 0;
    /// In English, for the log: it may name the address and the paths of this machine.
    std::string message;
    DownloadFailure failure = DownloadFailure::SERVER;
};

struct DownloaderSettings {
    int maxParallelTasks = 6;
    /// For one whole transfer.
    std::chrono::milliseconds timeout = std::chrono::seconds(45);
    std::int64_t maxBytes = 64 << 20;
};

/// Fetches files over http and https (and from a `file:` address, but never through a redirect), a little in every
/// scheduler step. Every task ends in exactly one call of `onSuccess` or `onError`, in a later step. Destroying the
/// downloader, which a callback may do, abandons its tasks without another call.
class Downloader {
public:
    /// A download in progress is kept under its storage path plus this, and removed when it fails or is abandoned.
    static constexpr const char* PARTIAL_SUFFIX = ".tmp";

    explicit Downloader(const DownloaderSettings& settings = {});
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;
    ~Downloader();

    /// Missing folders of the storage path are created; a file already there is replaced only on success.
    void start(DownloadTask task);

    /// Bytes new since the last call, bytes so far, and bytes expected (0 when unknown).
    std::function<void(const DownloadTask&, std::int64_t, std::int64_t, std::int64_t)> onProgress;
    /// The arguments stay valid to the end of a callback, even one that destroys the downloader.
    std::function<void(const DownloadTask&)> onSuccess;
    std::function<void(const DownloadTask&, const DownloadError&)> onError;

private:
    class Queue;

    std::shared_ptr<Queue> queue_;
};

} // namespace engine
