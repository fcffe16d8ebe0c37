#include "engine/io/Desktop.h"

#include "engine/base/Report.h"
#include "engine/net/Url.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <unistd.h>

namespace engine::desktop {
namespace {

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

/// Whether the program that hands addresses to the user's applications can be started.
bool hasOpener() {
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        const std::size_t end = std::min(folders.find(':'), folders.size());
        const std::string folder(folders.substr(0, end));
        folders.remove_prefix(std::min(end + 1, folders.size()));
        if (!folder.empty() && access((folder + "/xdg-open").c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

} // namespace

std::string dataFolder(const std::string& application) {
    // As the base directory rules say, a value that is empty or relative counts as unset: saves must not land wherever
    // the game happened to be started.
    const auto absolute = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value && *value == '/' ? value : "";
    };
    std::string base = absolute("XDG_DATA_HOME");
    if (base.empty() && !absolute("HOME").empty())
        base = absolute("HOME") + "/.local/share";
    return base.empty() ? "" : fmt::format("{}/{}/", base, application);
}

std::string locale() {
    const SdlMemory<SDL_Locale> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language)
        return {};
    return first->country ? fmt::format("{}_{}", first->language, first->country) : first->language;
}

bool open(const std::string& url) {
    // The desktop's opener runs apart from the game, which learns nothing of its failure; an opener that is not there
    // at all is the one failure that can be told.
    if (!hasOpener()) {
        reportProblem(url, "cannot be opened (no xdg-open on the PATH)");
        return false;
    }
    if (SDL_OpenURL(servedFileUrl(url).c_str()) == 0)
        return true;
    reportProblem(url, fmt::format("cannot be opened ({})", SDL_GetError()));
    return false;
}

std::string fileUrl(std::string_view path) {
    return "file://" + escapeUrlPath(path);
}

} // namespace engine::desktop
