#include "engine/io/Desktop.h"

#include "engine/base/Report.h"
#include "engine/net/Url.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>

namespace engine::desktop {
namespace {

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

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
    if (SDL_OpenURL(servedFileUrl(url).c_str()) == 0)
        return true;
    reportProblem(url, fmt::format("cannot be opened ({})", SDL_GetError()));
    return false;
}

std::string fileUrl(std::string_view path) {
    return "file://" + escapeUrlPath(path);
}

} // namespace engine::desktop
