#pragma once

#include <string>
#include <vector>

namespace vq::test {

struct ZipEntry {
    /// Stored as it stands; a folder's ends in '/'.
    std::string name;
    std::string bytes;
};

/// The bytes of a zip archive with these entries, in this order.
std::string zipOf(const std::vector<ZipEntry>& entries);

} // namespace vq::test
