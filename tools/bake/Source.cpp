/*
 * Loads whole files as text or as parsed JSON, and lists a folder's files; whatever cannot be read
 * or parsed throws a `BakeError` that names it.
 */
#include "bake/Source.h"

#include "engine/io/Files.h"

#include <algorithm>

namespace bake {

std::string readFile(const Path& file) {
    auto bytes = engine::files::read(std::filesystem::absolute(file).string());
    if (!bytes)
        throw BakeError(file, "cannot be read");
    return std::move(*bytes);
}

engine::Json readJson(const Path& file) {
    engine::Json json = engine::Json::parse(readFile(file));
    if (!json.isValid())
        throw BakeError(file, json.error());
    return json;
}

std::vector<Path> filesBelow(const Path& folder, std::string_view ending) {
    std::vector<Path> files;
    if (!is_directory(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.ends_with(ending) && !name.starts_with('.') && !name.ends_with('~')) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no set order, so without the sort two runs could plan the same files
    // in a different order.
    std::ranges::sort(files);
    return files;
}

} // namespace bake
