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
    // An empty variable means what an unset one means, and not the root of the file system.
    for (const char* name : {"XDG_DATA_HOME", "HOME"})
        if (const char* value = std::getenv(name); value && *value == '\0')
            unsetenv(name);
    const SdlMemory<char> path(SDL_GetPrefPath("", application.c_str()), SDL_free);
    return path ? path.get() : "";
}

std::string locale() {
    const SdlMemory<SDL_Locale> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language)
        return {};
    return first->country ? fmt::format("{}_{}", first->language, first->country) : first->language;
}

void open(const std::string& url) {
    if (SDL_OpenURL(servedFileUrl(url).c_str()) != 0)
        reportProblem(url, fmt::format("cannot be opened ({})", SDL_GetError()));
}

std::string fileUrl(std::string_view path) {
    return "file://" + escapeUrlPath(path);
}

} // namespace engine::desktop
