#include "core/save/Saving.h"

#include "core/text/LangManager.h"
#include "engine/base/Event.h"
#include "engine/scene/FrameDriver.h"

#include <fmt/core.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace engine;

namespace vq::saving {
namespace {

/// Often enough that a player who has made room need not wait, and seldom enough that a full disk costs nothing.
constexpr auto RETRY_INTERVAL = std::chrono::seconds(2);

struct Held {
    SaveKind kind;
    std::string bytes;
    files::Durability durability;
    int reason; ///< Why it failed the last time it was tried, an errno value.
};

/// A notice in waiting. Saves that fail for one reason before the player is told are told in one sentence.
struct Waiting {
    std::function<std::string()> words;
    std::optional<TextId> failure;
    std::vector<SaveKind> kinds;
    std::string folder;
    bool isSaved = false; ///< Tells that all that was told as not saved has been written since.
};

struct Run {
    std::map<std::string, Held, std::less<>> held;
    std::set<SaveKind> toldKinds;
    /// Of the kinds told as not saved, those whose notice the player has been shown.
    std::set<SaveKind> shownKinds;
    std::set<std::string> toldFiles;
    std::deque<Waiting> notices;
    std::chrono::steady_clock::time_point lastTry;
    Connection retryListener;
    bool isRetrying = false;
};

Run& run() {
    static Run state;
    return state;
}

TextId nameOf(SaveKind kind) {
    switch (kind) {
    case SaveKind::PROGRAM: return TextId::SAVE_PROGRAM;
    case SaveKind::PROGRESS: return TextId::SAVE_PROGRESS;
    case SaveKind::SETTINGS: return TextId::SAVE_SETTINGS;
    case SaveKind::USED_CHIPS: return TextId::SAVE_USED_CHIPS;
    case SaveKind::HELP: return TextId::SAVE_HELP;
    case SaveKind::UNDO: return TextId::SAVE_UNDO;
    case SaveKind::PRIVACY: return TextId::SAVE_PRIVACY;
    case SaveKind::LEVEL_LIST: return TextId::SAVE_LEVEL_LIST;
    }
    return TextId::SAVE_PROGRESS;
}

std::string folderShown(std::string_view path) {
    return std::string(files::folderOf(path));
}

/// "A, B, and C", or "A、B以及C": a name may hold "and" or "和" itself, so the last one is set off even after a single
/// other.
std::string namesOf(const std::vector<SaveKind>& kinds) {
    const bool isChinese = LangManager::getInstance()->isChinese();
    std::string names;
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        if (index > 0)
            names += index + 1 < kinds.size() ? (isChinese ? "、" : ", ") : (isChinese ? "以及" : ", and ");
        names += textOf(nameOf(kinds[index]));
    }
    return names;
}

std::string render(const Waiting& notice) {
    if (notice.isSaved)
        return textOf(TextId::MESSAGE_SAVED_NOW);
    if (!notice.failure)
        return notice.words();
    return fillSlots(textOf(*notice.failure), {{"what", namesOf(notice.kinds)}, {"folder", notice.folder}});
}

bool isDiskFull(int reason) {
    return reason == ENOSPC || reason == EDQUOT;
}

void tellFailure(SaveKind kind, const std::string& path, int reason) {
    fmt::print(stderr, "voltarquine: {} cannot be written ({}); it is kept in memory and tried again\n", path,
               std::strerror(reason));
    if (!run().toldKinds.insert(kind).second)
        return;
    const TextId failure = isDiskFull(reason) ? TextId::MESSAGE_SAVE_DISK_FULL : TextId::MESSAGE_SAVE_FAILED;
    std::deque<Waiting>& notices = run().notices;
    if (!notices.empty() && notices.back().failure == failure && notices.back().folder == folderShown(path))
        notices.back().kinds.push_back(kind);
    else
        notices.push_back({.failure = failure, .kinds = {kind}, .folder = folderShown(path)});
}

/// Once nothing waits any more, the player learns that what they were told of is saved now, and a later failure of the
/// same kind is told again. What they have not yet been told of need not be told at all.
void tellWhenAllSaved() {
    Run& state = run();
    if (!state.held.empty() || state.toldKinds.empty())
        return;
    std::erase_if(state.notices, [](const Waiting& notice) { return notice.failure.has_value(); });
    if (!state.shownKinds.empty())
        state.notices.push_back({.isSaved = true});
    state.toldKinds.clear();
    state.shownKinds.clear();
}

void hold(SaveKind kind, const std::string& path, std::string_view bytes, files::Durability durability, int reason) {
    Run& state = run();
    state.held.insert_or_assign(path, Held{kind, std::string(bytes), durability, reason});
    if (std::exchange(state.isRetrying, true))
        return;
    state.retryListener = EVENT_STEP.listen([](float) {
        if (std::chrono::steady_clock::now() - run().lastTry >= RETRY_INTERVAL)
            retry();
    });
}

bool isWithin(std::string_view path, std::string_view folder) {
    return path == folder || (path.starts_with(folder) && (folder.ends_with('/') || path[folder.size()] == '/'));
}

/// For the log, which is in English whatever the player reads.
std::string_view logNameOf(SaveKind kind) {
    switch (kind) {
    case SaveKind::PROGRAM: return "the program";
    case SaveKind::PROGRESS: return "the progress and records";
    case SaveKind::SETTINGS: return "the settings";
    case SaveKind::USED_CHIPS: return "the record of the chips used";
    case SaveKind::HELP: return "the help and tutorial progress";
    case SaveKind::UNDO: return "the undo history";
    case SaveKind::PRIVACY: return "the privacy choice";
    case SaveKind::LEVEL_LIST: return "the list of downloaded levels";
    }
    return "the progress and records";
}

/// The last line of the run, when it ends with saves that the disk would not take.
void sayWhatIsLost() {
    std::set<SaveKind> kinds;
    std::set<std::string> reasons;
    for (const auto& [path, held] : run().held) {
        kinds.insert(held.kind);
        reasons.insert(std::strerror(held.reason));
    }
    if (kinds.empty())
        return;
    std::string names;
    for (auto kind = kinds.begin(); kind != kinds.end(); ++kind) {
        if (kind != kinds.begin())
            names += std::next(kind) == kinds.end() ? " and " : ", ";
        names += logNameOf(*kind);
    }
    std::string why;
    for (const std::string& reason : reasons)
        why += (why.empty() ? "" : "; ") + reason;
    fmt::print(stderr, "voltarquine: the game ended before it could save {}, so that is lost ({})\n", names, why);
}

} // namespace

bool write(SaveKind kind, const std::string& path, std::string_view bytes, files::Durability durability) {
    run().held.erase(path);
    if (files::write(path, bytes, durability)) {
        tellWhenAllSaved();
        return true;
    }
    const int reason = errno;
    hold(kind, path, bytes, durability, reason);
    run().lastTry = std::chrono::steady_clock::now();
    tellFailure(kind, path, reason);
    return false;
}

std::optional<std::string> read(const std::string& path) {
    if (const auto found = run().held.find(path); found != run().held.end())
        return found->second.bytes;
    return files::read(path);
}

bool isFile(const std::string& path) {
    return run().held.contains(path) || files::isFile(path);
}

bool remove(const std::string& path) {
    std::erase_if(run().held, [&](const auto& entry) { return isWithin(entry.first, path); });
    return files::remove(path);
}

void retry() {
    Run& state = run();
    state.lastTry = std::chrono::steady_clock::now();
    for (auto entry = state.held.begin(); entry != state.held.end();) {
        auto& [path, held] = *entry;
        if (files::write(path, held.bytes, held.durability)) {
            entry = state.held.erase(entry);
        } else {
            held.reason = errno;
            ++entry;
        }
    }
    if (state.held.empty() && std::exchange(state.isRetrying, false))
        state.retryListener.disconnect();
    tellWhenAllSaved();
}

void storeOpen() {
    EVENT_STORE_OPEN.send();
    retry();
}

bool isHolding() {
    return !run().held.empty();
}

bool setAside(SaveKind kind, const std::string& path) {
    std::string name = path + ".damaged";
    for (int number = 2; !files::resolve(name).empty(); ++number)
        name = fmt::format("{}.damaged{}", path, number);
    const bool moved = files::rename(path, name);
    if (run().toldFiles.insert(path).second)
        tell([kind, moved, file = std::string(files::nameOf(path)), aside = std::string(files::nameOf(name)),
              folder = folderShown(path)] {
            return fillSlots(textOf(moved ? TextId::MESSAGE_SAVE_DAMAGED : TextId::MESSAGE_SAVE_DAMAGED_KEPT),
                             {{"what", textOf(nameOf(kind))}, {"file", file}, {"aside", aside}, {"folder", folder}});
        });
    return moved;
}

void tell(std::function<std::string()> words) {
    run().notices.push_back({.words = std::move(words)});
}

std::optional<News> nextNews() {
    const std::deque<Waiting>& notices = run().notices;
    if (notices.empty())
        return std::nullopt;
    const Waiting& next = notices.front();
    return next.isSaved ? News::SAVED : next.failure ? News::NOT_SAVED : News::OTHER;
}

std::optional<Notice> takeNotice() {
    const std::optional<News> news = nextNews();
    if (!news)
        return std::nullopt;
    Run& state = run();
    const Waiting& next = state.notices.front();
    Notice notice{*news, render(next)};
    if (next.failure)
        state.shownKinds.insert(next.kinds.begin(), next.kinds.end());
    state.notices.pop_front();
    return notice;
}

std::string lossWarning() {
    // By reason and folder, as the failures are told.
    std::map<std::pair<TextId, std::string>, std::set<SaveKind>> lost;
    for (const auto& [path, held] : run().held) {
        const TextId warning = isDiskFull(held.reason) ? TextId::MESSAGE_QUIT_DISK_FULL : TextId::MESSAGE_QUIT_FAILED;
        lost[{warning, folderShown(path)}].insert(held.kind);
    }
    std::string text;
    for (const auto& [reason, kinds] : lost) {
        const auto& [warning, folder] = reason;
        text += text.empty() ? "" : "\n\n";
        text += fillSlots(textOf(warning), {{"what", namesOf({kinds.begin(), kinds.end()})}, {"folder", folder}});
    }
    return text;
}

void endRun() {
    storeOpen();
    sayWhatIsLost();
    run().held.clear();
    run().toldKinds.clear();
    run().shownKinds.clear();
    run().toldFiles.clear();
    run().notices.clear();
    run().retryListener.disconnect();
    run().isRetrying = false;
}

} // namespace vq::saving
