#include "engine/io/Archive.h"

#include <fmt/format.h>
#include <zip.h>

namespace engine {

Archive::Archive(std::string bytes) : bytes_(std::move(bytes)), zip_(nullptr, zip_discard) {
    error_ = open();
    if (isValid())
        error_ = listEntries();
    if (!isValid()) {
        zip_.reset();
        names_.clear();
    }
}

Archive::~Archive() = default;

std::string Archive::open() {
    // libzip would take an empty buffer for a new archive.
    if (bytes_.empty())
        return "the file is empty";

    zip_error_t failure;
    zip_error_init(&failure);
    if (zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &failure)) {
        zip_.reset(zip_open_from_source(source, ZIP_RDONLY, &failure));
        if (!zip_)
            zip_source_free(source);
    }
    std::string reason = zip_ ? "" : zip_error_strerror(&failure);
    zip_error_fini(&failure);
    return reason;
}

std::string Archive::listEntries() {
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip_.get(), 0));
    if (count > MAX_ENTRIES)
        return fmt::format("it has more than {} entries", MAX_ENTRIES);

    zip_uint64_t total = 0;
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(zip_.get(), index, 0, &entry) != 0)
            return zip_strerror(zip_.get());
        // Reading goes by name, so a repeated name would unpack one entry many times over, past the limit.
        if (zip_name_locate(zip_.get(), entry.name, 0) != static_cast<zip_int64_t>(index))
            continue;
        total += entry.size;
        if (entry.size > MAX_ENTRY_BYTES || total > MAX_UNPACKED_BYTES)
            return "it is too large when unpacked";
        names_.emplace_back(entry.name);
    }
    return {};
}

std::optional<std::string> Archive::read(const std::string& name) const {
    zip_stat_t entry;
    if (!zip_ || zip_stat(zip_.get(), name.c_str(), 0, &entry) != 0)
        return std::nullopt;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(zip_.get(), entry.index, 0),
                                                                 zip_fclose);
    if (!file)
        return std::nullopt;

    std::string data(entry.size, '\0');
    if (zip_fread(file.get(), data.data(), data.size()) != static_cast<zip_int64_t>(data.size()))
        return std::nullopt;
    // Only reading past the end verifies the checksum, and shows an entry that lies about its size.
    if (char extra = 0; zip_fread(file.get(), &extra, 1) != 0)
        return std::nullopt;
    return data;
}

} // namespace engine
