/*
 * Packs the entries into an archive in a temporary folder and reads the file back.
 */
#include "support/Zip.h"

#include "engine/io/Files.h"
#include "support/Folders.h"

#include <zip.h>

namespace vq::test {

std::string zipOf(const std::vector<ZipEntry>& entries) {
    const TempFolder folder;
    const std::string path = folder.path() + "archive.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : entries)
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    // The file is written only here, from the buffers of `entries`, which libzip has not copied.
    zip_close(archive);
    return engine::files::read(path).value();
}

} // namespace vq::test
