#include "frontend/download/LevelServer.h"

#include "core/Host.h"
#include "core/save/Paths.h"
#include "core/text/LangManager.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/net/Url.h"
#include "frontend/download/ForeignText.h"

#include <fmt/core.h>

#include <cerrno>
#include <ctime>

using namespace engine;

namespace vq {

std::string downloadPath(std::string_view name) {
    return getPath(PATH_DOWNLOADED_LEVELS).append(name);
}

void fetchFromServer(Downloader& downloader, std::string_view name, std::string_view storedName,
                     std::string_view identifier) {
    const std::string path = downloadPath(storedName);
    files::remove(path);
    files::remove(path + Downloader::PARTIAL_SUFFIX);
    // The time keeps a cache from answering.
    const std::string& server = Host::get().webAddresses().levelServerUrl;
    const std::string url = fmt::format("{}/level/{}?a={}", server, escapeUrlPath(name), std::time(nullptr));
    downloader.start({url, path, std::string(identifier)});
}

std::string downloadErrorText(const DownloadTask& task, const DownloadError& error, Fetched fetched) {
    fmt::print(stderr, "{}: {} ({}, {})\n", task.url, error.message, error.code, error.internalCode);
    if (error.code == DownloadError::STORAGE && (error.internalCode == ENOSPC || error.internalCode == EDQUOT))
        return textOf(TextId::MESSAGE_DISK_FULL);
    TextId reason = TextId::DOWNLOAD_SERVER_FAILED;
    switch (error.failure) {
    case DownloadFailure::NOT_FOUND:
        // Without its list the server is broken; a listed level has been withdrawn since; a code may be mistyped.
        reason = fetched == Fetched::LEVEL_BY_CODE ? TextId::DOWNLOAD_NO_SUCH_LEVEL
                 : fetched == Fetched::LEVEL       ? TextId::DOWNLOAD_LEVEL_GONE
                                                   : TextId::DOWNLOAD_SERVER_FAILED;
        break;
    case DownloadFailure::UNREACHABLE: reason = TextId::DOWNLOAD_UNREACHABLE; break;
    case DownloadFailure::NO_ANSWER: reason = TextId::DOWNLOAD_NO_ANSWER; break;
    case DownloadFailure::SERVER: reason = TextId::DOWNLOAD_SERVER_FAILED; break;
    case DownloadFailure::CUT_SHORT: reason = TextId::DOWNLOAD_CUT_SHORT; break;
    case DownloadFailure::TOO_LARGE:
        reason = fetched == Fetched::LIST ? TextId::DOWNLOAD_LIST_TOO_LARGE : TextId::DOWNLOAD_TOO_LARGE;
        break;
    case DownloadFailure::STORAGE: reason = TextId::DOWNLOAD_NOT_SAVED; break;
    // The transfer went well, so it has no numbers to give.
    case DownloadFailure::UNREADABLE:
        return textOf(fetched == Fetched::LIST ? TextId::DOWNLOAD_NOT_A_LIST : TextId::MESSAGE_INVALID_FILE);
    }
    // The reason comes first, in words; the codes are for whoever looks into it.
    const std::string_view separator = LangManager::getInstance()->isChinese() ? "，" : ", ";
    return fmt::format("{}\n\n{}{}{}{}", textOf(reason), textOf(TextId::MESSAGE_DOWNLOAD_ERROR), error.code, separator,
                       error.internalCode);
}

bool acceptFetchedList() {
    const std::string fetched = downloadPath(FETCHED_LIST_FILE);
    const Json list = Json::load(fetched);
    // A list cut short, or a page that is not one, would leave the player only the levels they have.
    if (list.isValid() && list.root().isArray() && files::rename(fetched, downloadPath(SERVER_LIST_FILE)))
        return true;
    files::remove(fetched);
    return false;
}

bool acceptFetchedNotice() {
    const Json accepted = Json::load(downloadPath(NOTICE_FILE));
    const Json fetched = Json::load(downloadPath(SERVER_NOTICE_FILE));
    // A hotel's login page, say, must not wipe the notice out.
    const bool isNotice = fetched.isValid() && fetched.root().isObject();
    return isNotice && fetched["v"].asInt() != accepted["v"].asInt() &&
           files::rename(downloadPath(SERVER_NOTICE_FILE), downloadPath(NOTICE_FILE));
}

std::string noticeText() {
    const Json notice = Json::load(downloadPath(NOTICE_FILE));
    return firstCharacters(notice["i"].asString(), LONGEST_NOTICE);
}

} // namespace vq
