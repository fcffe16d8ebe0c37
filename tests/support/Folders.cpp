/*
 * Locates files in the source tree and gives tests a scratch folder that lives as long as its
 * object.
 */
#include "support/Folders.h"

#include "engine/io/Files.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace vq::test {

std::string sourcePath(std::string_view relative) {
    return VQ_SOURCE_DIR "/" + std::string(relative);
}

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "voltarquine é-XXXXXX") {
    // mkdtemp overwrites the six X's in place and needs them at the very end, so the slash is
    // added afterwards.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("cannot create " + path_);
    path_ += '/';
}

TempFolder::~TempFolder() {
    engine::files::remove(path_);
}

std::string TempFolder::write(std::string_view relative, std::string_view bytes) const {
    std::string file = path_ + std::string(relative);
    if (!engine::files::write(file, bytes))
        throw std::runtime_error("cannot write " + file);
    return file;
}

} // namespace vq::test
