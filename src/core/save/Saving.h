#pragma once

/// Every write under the save folder goes through here, so that none fails unseen. What the disk refuses is held in
/// memory, read back from there, and written again at every later chance, so that making room is all the player has to
/// do. The player is told of a failed kind of save once a run, and of each damaged file once, in a notice that the
/// screens show (`takeNotice`).

#include "engine/base/Event.h"
#include "engine/io/Files.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vq {

/// What a save holds, as the player is told of it.
enum class SaveKind {
    PROGRAM,
    PROGRESS,
    SETTINGS,
    USED_CHIPS,
    HELP,
    UNDO,
    PRIVACY,
    LEVEL_LIST,
};

namespace saving {

/// Replaces the file in one step. On failure the bytes are held and tried again; false then.
bool write(SaveKind kind, const std::string& path, std::string_view bytes,
           engine::files::Durability durability = engine::files::Durability::LASTING);
/// The file's bytes, those still held in its place first; nothing when there are none.
std::optional<std::string> read(const std::string& path);
/// Whether the file is there, or held.
bool isFile(const std::string& path);
/// Removes a file or a folder, with whatever is held for it. True when nothing is left.
bool remove(const std::string& path);

/// Writes again what is held. Runs by itself every few seconds while something is.
void retry();
/// Sent before the game may end: a window that holds an edit not yet stored stores it then, so that what cannot be
/// written is held and named like any other save.
inline engine::Event<> EVENT_STORE_OPEN{"EVENT_STORE_OPEN"};
/// Has every open window store what it holds, then writes again what is held.
void storeOpen();
/// Whether anything waits to be written.
bool isHolding();

/// Renames a damaged file to "NAME.damaged", or to that with the first free number, and tells the player so. False when
/// it is still in its place, which the player is told too.
bool setAside(SaveKind kind, const std::string& path);

/// Queues a notice for the player. Its words are put together when it is shown, in the language of that moment: a file
/// may be found damaged before the texts are loaded, or in another language than the one the game goes on in.
void tell(std::function<std::string()> words);

/// What a notice tells the player.
enum class News {
    NOT_SAVED,
    /// Everything told as not saved has been written since.
    SAVED,
    OTHER,
};
struct Notice {
    News news = News::OTHER;
    std::string text;
};
/// What the oldest notice not yet shown tells; nothing when there is none.
std::optional<News> nextNews();
/// The oldest notice not yet shown, which leaves the queue.
std::optional<Notice> takeNotice();

/// What would be lost if the game ended now, and what the player can do about it, in their language; empty when
/// nothing waits to be written.
std::string lossWarning();

/// Writes what is held a last time, and forgets what was told: the next launch is a new run.
void endRun();

} // namespace saving
} // namespace vq
