/*
 * Finds, reads, replaces and lists files through std::filesystem and POSIX calls, and reports
 * failure by return value. Two process-wide variables carry the state: the search folders and the
 * writable folder, both kept as text ending in '/' so that a name can be appended directly. The
 * lookups and reads pass through `resolve`, so a relative path is found only once its folder has
 * been added. Writing, renaming and removing skip that step and use the path as it stands.
 */
#include "engine/io/Files.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::vector<std::string> searchPaths;
std::string writableFolder;

// Appending an empty path adds the final '/' only where it is missing, so "res" and "res/" both
// become "res/" and compare equal.
std::string asFolder(const fs::path& path) {
    return path / "";
}

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

bool writeToDisk(const std::string& path, std::string_view bytes, Durability durability) {
    const File file(std::fopen(path.c_str(), "wb"));
    // An empty text skips fwrite, which returns 0 for a zero size and would look like a failure.
    // fflush must come before fdatasync, which sees only what has left the stdio buffer.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && (durability == Durability::SCRATCH || fdatasync(fileno(file.get())) == 0);
}

} // namespace

void addSearchPath(std::string_view folder) {
    // An absolute `folder` replaces the left side of the '/' operator, so it is kept as given.
    std::string path = asFolder(fs::path(installFolder()) / folder);
    if (std::ranges::find(searchPaths, path) == searchPaths.end())
        searchPaths.push_back(std::move(path));
}

void clearSearchPaths() {
    searchPaths.clear();
}

std::string installFolder() {
    std::error_code error;
    // The first parent drops the program's name, the second its folder: "/opt/game/bin/run" gives
    // "/opt/game/".
    return asFolder(fs::read_symlink("/proc/self/exe", error).parent_path().parent_path());
}

const std::string& writablePath() {
    return writableFolder;
}

std::error_code setWritablePath(std::string_view folder) {
    std::error_code error;
    writableFolder = asFolder(fs::absolute(folder, error));
    if (!error)
        fs::create_directories(writableFolder, error);
    // A path that is no directory can leave `error` clear, so that case gets its own code.
    if (!error && !fs::is_directory(writableFolder, error) && !error)
        error = make_error_code(std::errc::not_a_directory);
    // Creating entries in a folder takes search permission as well as write permission.
    if (!error && access(writableFolder.c_str(), W_OK | X_OK) != 0)
        error = std::error_code(errno, std::generic_category());
    return error;
}

std::string resolve(std::string_view path) {
    // The C calls would stop at an embedded NUL and test a shorter path than the one returned.
    if (path.empty() || path.find('\0') != path.npos)
        return {};
    if (path.starts_with('/'))
        return exists(std::string(path)) ? std::string(path) : std::string();
    // Iterates by copy, since `append` changes the string. The first folder holding the path wins.
    for (std::string candidate : searchPaths)
        if (exists(candidate.append(path)))
            return candidate;
    return {};
}

bool isFile(std::string_view path) {
    std::error_code error;
    return fs::is_regular_file(resolve(path), error);
}

bool isFolder(std::string_view path) {
    std::error_code error;
    return fs::is_directory(resolve(path), error);
}

std::optional<std::string> read(std::string_view path, std::size_t limit) {
    const std::string found = resolve(path);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(found, error);
    if (error || size > limit)
        return std::nullopt;

    const File file(std::fopen(found.c_str(), "rb"));
    std::string bytes(size, '\0');
    // A file that shrank since its size was taken gives a short read, and so nothing.
    if (!file || std::fread(bytes.data(), 1, size, file.get()) != size)
        return std::nullopt;
    return bytes;
}

bool write(std::string_view path, std::string_view bytes, Durability durability) {
    if (!folderOf(path).empty() && !createFolders(folderOf(path)))
        return false;
    // The temporary file sits beside its target, so the rename stays within one file system and
    // can replace the old file at once.
    const std::string temporary = std::string(path) + ".new";
    if (writeToDisk(temporary, bytes, durability) && rename(temporary, path))
        return true;
    // unlink may set errno itself, so the earlier reason is kept across it.
    const int reason = errno;
    unlink(temporary.c_str());
    errno = reason;
    return false;
}

bool syncFileSystem(std::string_view path) {
    const int folder = open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = folder >= 0 && syncfs(folder) == 0;
    if (folder >= 0)
        close(folder);
    return synced;
}

bool createFolders(std::string_view path) {
    std::error_code error;
    fs::create_directories(path, error);
    // The final state decides, so a folder that already existed counts as success.
    return fs::is_directory(path, error);
}

bool remove(std::string_view path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

bool rename(std::string_view from, std::string_view to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

std::vector<std::string> list(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives no names; an error midway ends the loop with those
    // found so far.
    for (fs::directory_iterator entry(resolve(folder), error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename());
    std::ranges::sort(names);
    return names;
}

std::string_view folderOf(std::string_view path) {
    // Without a '/', rfind gives npos and adding 1 wraps to 0: "a.txt" has the folder "",
    // "saves/a.txt" has "saves/".
    return path.substr(0, path.rfind('/') + 1);
}

std::string_view nameOf(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

bool isPlainName(std::string_view name) {
    constexpr std::size_t LONGEST = 240;
    // Taken as unsigned, since UTF-8 bytes above 127 could be negative as char and count as
    // control characters.
    const auto isForbidden = [](unsigned char byte) { return byte < ' ' || byte == '/' || byte == '\\'; };
    return !name.empty() && name.size() <= LONGEST && name != "." && name != ".." &&
           std::ranges::none_of(name, isForbidden);
}

bool staysInside(std::string_view path) {
    return !path.empty() && std::ranges::all_of(split(path, '/'), isPlainName);
}

} // namespace engine::files
