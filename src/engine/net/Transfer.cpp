/*
 * Carries one download from its address to its storage path by way of a partial file. The
 * constructor opens that file and hands a configured libcurl handle to the multi handle; `receive`
 * then writes what arrives, and `finish` turns libcurl's result into a stored file or an error. An
 * error met earlier, in the constructor or in `receive`, sets the finished flag itself, so the
 * first verdict stands.
 */
#include "engine/net/Transfer.h"

#include "engine/io/Files.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace engine {

namespace {

constexpr long MAX_REDIRECTS = 8;
constexpr long FIRST_UNSUCCESSFUL_STATUS = 300;
constexpr long STATUS_NOT_FOUND = 404;
constexpr long STATUS_GONE = 410;

DownloadFailure failureOfStatus(long status) {
    return status == STATUS_NOT_FOUND || status == STATUS_GONE ? DownloadFailure::NOT_FOUND : DownloadFailure::SERVER;
}

// Results not listed, such as a malformed address, count as SERVER.
DownloadFailure failureOf(CURLcode result) {
    switch (result) {
    case CURLE_FILE_COULDNT_READ_FILE: return DownloadFailure::NOT_FOUND;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING: return DownloadFailure::UNREACHABLE;
    case CURLE_OPERATION_TIMEDOUT: return DownloadFailure::NO_ANSWER;
    case CURLE_PARTIAL_FILE: return DownloadFailure::CUT_SHORT;
    case CURLE_FILESIZE_EXCEEDED: return DownloadFailure::TOO_LARGE;
    default: return DownloadFailure::SERVER;
    }
}

} // namespace

Transfer::Transfer(DownloadTask task, const DownloaderSettings& settings, CURLM* multi)
    : task_(std::move(task)), multi_(multi), maxBytes_(settings.maxBytes), file_(nullptr, std::fclose),
      curl_(curl_easy_init(), curl_easy_cleanup) {
    files::createFolders(files::folderOf(task_.storagePath));
    // A folder that could not be made shows up here, as a file that does not open. The transfer is
    // then finished without having joined `multi_`.
    file_.reset(std::fopen(partialPath().c_str(), "wbe"));
    if (!file_) {
        failToStore();
        return;
    }
    configure(settings);
    if (curl_multi_add_handle(multi_, curl_.get()) != CURLM_OK)
        finish(CURLE_FAILED_INIT);
}

Transfer::~Transfer() {
    curl_multi_remove_handle(multi_, curl_.get());
    removePartial();
}

void Transfer::removePartial() {
    if (!file_)
        return;
    // Only our own file: a later task for the same path may have started one of its own since.
    struct stat ours {};
    struct stat there {};
    // After a successful rename the partial path no longer leads to our file, so nothing is
    // deleted. The comparison needs the file still open, which keeps its inode number from being
    // given to a new one.
    if (fstat(fileno(file_.get()), &ours) == 0 && stat(partialPath().c_str(), &there) == 0 &&
        ours.st_dev == there.st_dev && ours.st_ino == there.st_ino)
        unlink(partialPath().c_str());
    // With `file_` empty, a second call from the destructor does nothing.
    file_.reset();
}

void Transfer::configure(const DownloaderSettings& settings) {
    CURL* curl = curl_.get();
    curl_easy_setopt(curl, CURLOPT_URL, task_.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Abandoning a task must not freeze the frame until a slow name lookup returns.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeout.count()));
    // libcurl keeps this pointer, so the buffer must outlive the handle: `curlMessage_` is
    // declared before `curl_` and is destroyed after it.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, curlMessage_.data());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
}

std::size_t Transfer::receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    const std::size_t length = size * count;
    self.receivedBytes_ += static_cast<std::int64_t>(length);
    // The new bytes are already counted, so a file of exactly `maxBytes_` passes and one byte more
    // fails before it is written.
    if (self.receivedBytes_ > self.maxBytes_)
        self.fail(
            {DownloadError::TRANSFER, CURLE_FILESIZE_EXCEEDED, "The file is too large", DownloadFailure::TOO_LARGE});
    else if (std::fwrite(bytes, 1, length, self.file_.get()) != length)
        self.failToStore();
    // A count other than `length` makes libcurl abort with a write error. `finish` ignores that
    // later result, because `fail` has already set `finished_`.
    return self.error_ ? 0 : length;
}

std::int64_t Transfer::expectedBytes() const {
    curl_off_t length = 0;
    curl_easy_getinfo(curl_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // libcurl gives -1 for an unknown length, which becomes 0.
    return std::max<std::int64_t>(length, 0);
}

std::int64_t Transfer::takeNewBytes() {
    // With 100 bytes taken before and 250 received, this gives 150 and remembers 250.
    return receivedBytes_ - std::exchange(takenBytes_, receivedBytes_);
}

// On success the data is flushed and synced before the rename, so that the storage path does not
// come to name a file whose contents are still in memory.
void Transfer::finish(CURLcode result) {
    if (std::exchange(finished_, true))
        return;

    long status = 0;
    curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &status);
    // CURLOPT_FAILONERROR acts from 400 upwards, so a 304 arrives as CURLE_OK and is caught by the
    // second test. A `file:` address has status 0 and passes.
    if (result == CURLE_HTTP_RETURNED_ERROR || (result == CURLE_OK && status >= FIRST_UNSUCCESSFUL_STATUS))
        fail({DownloadError::TRANSFER, static_cast<int>(status), fmt::format("The server answered {}", status),
              failureOfStatus(status)});
    else if (result != CURLE_OK)
        fail({DownloadError::TRANSFER, result, curlMessage_[0] ? curlMessage_.data() : curl_easy_strerror(result),
              failureOf(result)});
    else if (std::fflush(file_.get()) != 0 || fsync(fileno(file_.get())) != 0 ||
             !files::rename(partialPath(), task_.storagePath))
        failToStore();
    // A failed download is of no use, and an endless one may have grown large.
    removePartial();
}

void Transfer::fail(DownloadError error) {
    finished_ = true;
    error_ = std::move(error);
}

void Transfer::failToStore() {
    // Read first, since building the message could overwrite errno. For the same reason, call this
    // directly after the operation that failed.
    const int reason = errno;
    fail({DownloadError::STORAGE, reason, "The file cannot be saved: " + std::generic_category().message(reason),
          DownloadFailure::STORAGE});
}

} // namespace engine
