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
};

/// A notice in waiting. Saves that fail for one reason before the player is told are told in one sentence.
struct Notice {
    std::string text;
    std::optional<TextId> failure;
    std::vector<SaveKind> kinds;
    std::string folder;
};

struct Run {
    std::map<std::string, Held, std::less<>> held;
    std::set<SaveKind> toldKinds;
    std::set<std::string> toldFiles;
    std::deque<Notice> notices;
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

/// The text with each "{name}" replaced.
std::string fillIn(std::string text, std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    for (const auto& [name, value] : values) {
        const std::string field = fmt::format("{{{}}}", name);
        for (std::size_t at = text.find(field); at != text.npos; at = text.find(field, at + value.size()))
            text.replace(at, field.size(), value);
    }
    return text;
}

std::string folderShown(std::string_view path) {
    return std::string(files::folderOf(path));
}

/// "A, B, and C", or "A、B和C".
std::string namesOf(const std::vector<SaveKind>& kinds) {
    const bool isChinese = LangManager::getInstance()->isChinese();
    std::string names;
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        if (index > 0)
            names += index + 1 < kinds.size() ? (isChinese ? "、" : ", ") : (isChinese ? "和" : ", and ");
        names += textOf(nameOf(kinds[index]));
    }
    return names;
}

std::string render(const Notice& notice) {
    if (!notice.failure)
        return notice.text;
    return fillIn(textOf(*notice.failure), {{"what", namesOf(notice.kinds)}, {"folder", notice.folder}});
}

void tellFailure(SaveKind kind, const std::string& path, int reason) {
    fmt::print(stderr, "voltarquine: {} cannot be written ({}); it is kept in memory and tried again\n", path,
               std::strerror(reason));
    if (!run().toldKinds.insert(kind).second)
        return;
    const TextId failure =
        reason == ENOSPC || reason == EDQUOT ? TextId::MESSAGE_SAVE_DISK_FULL : TextId::MESSAGE_SAVE_FAILED;
    std::deque<Notice>& notices = run().notices;
    if (!notices.empty() && notices.back().failure == failure && notices.back().folder == folderShown(path))
        notices.back().kinds.push_back(kind);
    else
        notices.push_back({.failure = failure, .kinds = {kind}, .folder = folderShown(path)});
}

void hold(SaveKind kind, const std::string& path, std::string_view bytes, files::Durability durability) {
    Run& state = run();
    state.held.insert_or_assign(path, Held{kind, std::string(bytes), durability});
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

} // namespace

bool write(SaveKind kind, const std::string& path, std::string_view bytes, files::Durability durability) {
    run().held.erase(path);
    if (files::write(path, bytes, durability))
        return true;
    const int reason = errno;
    hold(kind, path, bytes, durability);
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
        const auto& [path, held] = *entry;
        entry = files::write(path, held.bytes, held.durability) ? state.held.erase(entry) : std::next(entry);
    }
    if (state.held.empty() && std::exchange(state.isRetrying, false))
        state.retryListener.disconnect();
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
        tell(fillIn(textOf(moved ? TextId::MESSAGE_SAVE_DAMAGED : TextId::MESSAGE_SAVE_DAMAGED_KEPT),
                    {{"what", textOf(nameOf(kind))},
                     {"file", files::nameOf(path)},
                     {"aside", files::nameOf(name)},
                     {"folder", folderShown(path)}}));
    return moved;
}

void tell(std::string text) {
    run().notices.push_back({.text = std::move(text)});
}

std::optional<std::string> takeNotice() {
    std::deque<Notice>& notices = run().notices;
    if (notices.empty())
        return std::nullopt;
    std::string text = render(notices.front());
    notices.pop_front();
    return text;
}

void endRun() {
    retry();
    run().held.clear();
    run().toldKinds.clear();
    run().toldFiles.clear();
    run().notices.clear();
    run().retryListener.disconnect();
    run().isRetrying = false;
}

} // namespace vq::saving
