#include "frontend/download/LevelPackage.h"

#include "core/data/PlayerLevelList.h"
#include "engine/io/Archive.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

using namespace engine;

namespace vq {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view MAP_FILE = "map.tmx";
// The endings of a level's folder while it is being built, and while it is being replaced. No level key has either.
constexpr std::string_view STAGED = ".new.tmp";
constexpr std::string_view RETIRED = ".old.tmp";

/// The rest of `name` after `folder`; empty when the name leads anywhere else.
std::string_view nameInside(std::string_view folder, std::string_view name) {
    if (!name.starts_with(folder))
        return {};
    name.remove_prefix(folder.size());
    return files::staysInside(name.substr(0, name.size() - (name.ends_with('/') ? 1 : 0))) ? name : "";
}

/// Not on the disk yet: the whole folder goes there in one wait before it takes the old one's place.
bool writeEntry(const std::string& folder, const ZipEntry& entry) {
    const std::string path = folder + "/" + entry.name;
    return entry.name.ends_with('/') ? files::createFolders(path)
                                     : files::write(path, entry.bytes, files::Durability::SCRATCH);
}

/// Copies what `from` has and `to` lacks.
bool fillUp(const fs::path& to, const fs::path& from) {
    return std::ranges::all_of(files::list(from.string()), [&](const std::string& name) {
        std::error_code error;
        if (fs::exists(to / name, error))
            return !fs::is_directory(to / name, error) || fillUp(to / name, from / name);
        fs::copy(from / name, to / name, fs::copy_options::recursive | fs::copy_options::skip_symlinks, error);
        return !error;
    });
}

/// Drops the version that was set aside once another stands in its place, and puts it back otherwise.
bool settleRetired(const std::string& folder) {
    const std::string retired = folder + std::string(RETIRED);
    if (!files::isFolder(retired) || files::isFolder(folder))
        return files::remove(retired);
    return files::rename(retired, folder);
}

/// Takes two steps, because not every file system can exchange two folders in one.
bool replaceFolder(const std::string& folder, const std::string& replacement) {
    const bool replaced = (!files::isFolder(folder) || files::rename(folder, folder + std::string(RETIRED))) &&
                          files::rename(replacement, folder);
    settleRetired(folder);
    return replaced;
}

} // namespace

std::optional<LevelPackage> LevelPackage::open(std::string archiveBytes, std::string_view key) {
    const Archive archive(std::move(archiveBytes));
    if (!isLevelKey(key) || archive.names().size() > MAX_ENTRIES)
        return std::nullopt;

    LevelPackage package{std::string(key), {}};
    std::size_t unpacked = 0;
    bool hasMap = false;
    for (const std::string& storedName : archive.names()) {
        const std::string_view name = nameInside(package.key + "/", storedName);
        if (name.empty())
            continue;
        std::optional<std::string> bytes = archive.read(storedName);
        if (!bytes)
            return std::nullopt;
        unpacked += bytes->size();
        if (unpacked > MAX_UNPACKED_BYTES || std::ranges::count(name, '/') > std::ptrdiff_t{MAX_DEPTH})
            return std::nullopt;
        hasMap |= name == MAP_FILE && !bytes->empty();
        package.entries.push_back({std::string(name), std::move(*bytes)});
    }
    return hasMap ? std::optional(std::move(package)) : std::nullopt;
}

std::error_code LevelPackage::install(const std::string& parentFolder) const {
    // The new version is built beside the old one, and takes its place only when it is whole and on the disk.
    const std::string folder = parentFolder + key;
    const std::string staging = folder + std::string(STAGED);
    errno = 0;
    const bool installed =
        settleRetired(folder) && files::remove(staging) && files::createFolders(staging) &&
        std::ranges::all_of(entries, [&](const ZipEntry& entry) { return writeEntry(staging, entry); }) &&
        fillUp(staging, folder) && files::syncFileSystem(staging) && replaceFolder(folder, staging);
    const int reason = errno;
    files::remove(staging);
    if (installed)
        return {};
    return reason != 0 ? std::error_code(reason, std::generic_category()) : make_error_code(std::errc::io_error);
}

void LevelPackage::recoverInstalls(const std::string& parentFolder) {
    for (const std::string& name : files::list(parentFolder)) {
        if (name.ends_with(STAGED))
            files::remove(parentFolder + name);
        else if (name.ends_with(RETIRED) && name != RETIRED)
            settleRetired(parentFolder + name.substr(0, name.size() - RETIRED.size()));
    }
}

} // namespace vq
