#include "engine/io/ZipWriter.h"

#include <zip.h>

#include <memory>

#include <sys/stat.h>

namespace engine {
namespace {

/// 1 January 1980, the first day that the format knows.
constexpr zip_uint16_t FIRST_DOS_DATE = 1 << 5 | 1;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// What unpacking by hand gives: a folder that anyone may enter, and files that only their owner may change.
constexpr zip_uint32_t FOLDER_MODE = S_IFDIR | 0755;
constexpr zip_uint32_t FILE_MODE = S_IFREG | 0644;
/// Where the zip format keeps the Unix mode in an entry's external attributes.
constexpr int UNIX_MODE_SHIFT = 16;

bool add(zip_t* archive, const ZipEntry& entry) {
    zip_source_t* bytes = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t added = zip_file_add(archive, entry.name.c_str(), bytes, 0);
    if (added < 0) {
        zip_source_free(bytes);
        return false;
    }
    const auto index = static_cast<zip_uint64_t>(added);
    const zip_uint32_t mode = entry.name.ends_with('/') ? FOLDER_MODE : FILE_MODE;
    return zip_file_set_dostime(archive, index, 0, FIRST_DOS_DATE, 0) == 0 &&
           zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, mode << UNIX_MODE_SHIFT) == 0;
}

std::string readAll(zip_source_t* source) {
    zip_stat_t status;
    if (zip_source_stat(source, &status) != 0 || zip_source_open(source) != 0)
        return {};
    std::string bytes(status.size, '\0');
    const bool complete = zip_source_read(source, bytes.data(), bytes.size()) == std::ssize(bytes);
    zip_source_close(source);
    return complete ? bytes : std::string();
}

} // namespace

std::string zipOf(const std::vector<ZipEntry>& entries) {
    const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    if (!archive)
        return {};
    // The archive takes one reference with it when it is closed.
    zip_source_keep(memory.get());

    bool sound = true;
    for (const ZipEntry& entry : entries)
        sound = sound && add(archive, entry);
    if (!sound || zip_close(archive) != 0) {
        zip_discard(archive);
        return {};
    }
    return readAll(memory.get());
}

} // namespace engine
