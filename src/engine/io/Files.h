#pragma once

/// Files by UTF-8 path. Reading looks a relative path up in the search paths; everything that changes the disk takes
/// its path as given. Nothing throws.

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine::files {

/// Appends a folder to the search paths. A relative one counts from `installFolder`.
void addSearchPath(std::string_view folder);
void clearSearchPaths();

/// The folder above the program's own, which holds "res"; ends in '/'.
std::string installFolder();

/// Where saves live; ends in '/'.
const std::string& writablePath();
/// Creates the folder when it is missing; says why when that fails or the folder cannot be written.
std::error_code setWritablePath(std::string_view folder);

/// The absolute path of an existing file or folder; empty when there is none.
std::string resolve(std::string_view path);
bool isFile(std::string_view path);
bool isFolder(std::string_view path);

inline constexpr std::size_t DEFAULT_READ_LIMIT = 64 << 20;

/// The bytes of a regular file; nothing when it is missing, unreadable or larger than `limit`.
std::optional<std::string> read(std::string_view path, std::size_t limit = DEFAULT_READ_LIMIT);

/// `SCRATCH` does not wait for the disk: for files that need not outlive a power cut.
enum class Durability { LASTING, SCRATCH };

/// Replaces the file in one step, creating missing folders: a crash or a full disk leaves the old content. On failure
/// errno tells why.
bool write(std::string_view path, std::string_view bytes, Durability durability = Durability::LASTING);

/// Waits until everything written to the file system that holds `path` is on the disk: one wait for many `SCRATCH`
/// files, where each `LASTING` one waits on its own.
bool syncFileSystem(std::string_view path);

bool createFolders(std::string_view path);
/// Removes a file, or a folder with all it holds. True when nothing is left, also when nothing was there.
bool remove(std::string_view path);
bool rename(std::string_view from, std::string_view to);

/// The names in a folder, sorted.
std::vector<std::string> list(std::string_view folder);

/// The path up to and including its last '/'.
std::string_view folderOf(std::string_view path);
/// The path after its last '/'.
std::string_view nameOf(std::string_view path);

/// Whether `name` can only ever mean one entry of a folder: not empty, "." or "..", no separator or control character.
bool isPlainName(std::string_view name);
/// Whether `path` is made of plain names only, so that it stays inside the folder it is appended to.
bool staysInside(std::string_view path);

} // namespace engine::files
