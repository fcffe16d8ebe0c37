#pragma once

#include <string>
#include <vector>

namespace engine {

struct ZipEntry {
    /// Stored as it stands; a folder's ends in '/'.
    std::string name;
    std::string bytes;

    bool operator==(const ZipEntry&) const = default;
};

/// A zip archive of these entries, in this order: the same bytes at any time and in any time zone. Unpacked by hand,
/// its folders have the mode rwxr-xr-x and its files rw-r--r--.
/// Empty when there are no entries or a name repeats.
std::string zipOf(const std::vector<ZipEntry>& entries);

} // namespace engine
