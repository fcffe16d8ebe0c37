#pragma once

/// The level server's addresses, and the files that stand for them in the download folder.

#include "engine/net/Downloader.h"

#include <string>
#include <string_view>

namespace vq {

/// The list and the notice as fetched in this visit to the browser, and the notice that was last accepted.
inline constexpr std::string_view SERVER_LIST_FILE = "list_server.json";
inline constexpr std::string_view SERVER_NOTICE_FILE = "info_server.json";
inline constexpr std::string_view NOTICE_FILE = "info.json";
/// The list as it arrives, before it has been read.
inline constexpr std::string_view FETCHED_LIST_FILE = "list_fetched.json";

/// The path of `name` in the download folder.
std::string downloadPath(std::string_view name);

/// Starts to fetch the server's file `name` afresh, as `storedName` in the download folder.
void fetchFromServer(engine::Downloader& downloader, std::string_view name, std::string_view storedName,
                     std::string_view identifier = {});

/// What a download was for: a list, a level the player picked from one, or a level by the code they typed.
enum class Fetched { LIST, LEVEL, LEVEL_BY_CODE };

/// What the player is told when a download fails: a reason in the player's language and then the error's numbers,
/// never the transfer's own words, which may hold paths of this machine. Those go to stderr.
std::string downloadErrorText(const engine::DownloadTask& task, const engine::DownloadError& error, Fetched fetched);

/// Takes the fetched list in place of the stored one; false, and no change but the fetched file's removal, unless it
/// reads as a list.
bool acceptFetchedList();

/// Takes the fetched notice in place of the accepted one; false, and no change, unless it is a notice of another
/// version.
bool acceptFetchedNotice();
/// The text of the accepted notice, cut to what a dialog can show; empty when there is none.
std::string noticeText();

} // namespace vq
