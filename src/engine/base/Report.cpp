#include "engine/base/Report.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <unordered_set>

namespace engine {

void reportProblem(std::string_view subject, std::string_view reason) {
    // The bake calls the loaders from several threads.
    static std::recursive_mutex mutex;
    static std::unordered_set<std::size_t> printed;
    const std::scoped_lock lock(mutex);

    // Names come from downloaded files too, and must not steer the terminal.
    std::string line = fmt::format("{}: {}", subject, reason);
    std::ranges::replace_if(
        line, [](unsigned char byte) { return byte < ' '; }, ' ');

    if (printed.insert(std::hash<std::string>{}(line)).second)
        std::fprintf(stderr, "%s\n", line.c_str());
    EVENT_PROBLEM.send(line);
}

} // namespace engine
