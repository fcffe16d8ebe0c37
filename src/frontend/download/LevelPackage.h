#pragma once

#include "engine/io/ZipWriter.h"

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vq {

/// A player level as it comes from a stranger: a zip archive that holds the folder named by the level's key.
struct LevelPackage {
    static constexpr std::size_t MAX_DOWNLOAD_BYTES = 32 << 20;
    static constexpr std::size_t MAX_UNPACKED_BYTES = 64 << 20;
    static constexpr std::size_t MAX_ENTRIES = 2000;
    static constexpr std::size_t MAX_DEPTH = 16;

    /// Reads and checks an archive without touching the disk. Entries outside the level's folder are left out.
    /// Nothing when `key` is no level key, or the archive is damaged, beyond the limits or without a map.
    static std::optional<LevelPackage> open(std::string archiveBytes, std::string_view key);

    /// Writes the level's folder in `parentFolder` (which ends in '/'), and nothing but plain files and folders.
    /// Files that only an earlier version has are kept. On failure that version stays as it was, and the result says
    /// what the disk answered, such as `std::errc::no_space_on_device`; it is empty on success. Uses no state of the
    /// game, so that it can run on a thread of its own.
    [[nodiscard]] std::error_code install(const std::string& parentFolder) const;

    /// Tidies up after installs in `parentFolder` that a crash cut short, so that each level is its old version or its
    /// new one again. Call it before reading a level from there.
    static void recoverInstalls(const std::string& parentFolder);

    std::string key;
    /// Their names count from the level's folder, and stay inside it.
    std::vector<engine::ZipEntry> entries;
};

} // namespace vq
