#include "engine/io/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine::files {

FolderLock::FolderLock(const std::string& folder) {
    // Not handed on to the programs that the game starts, which could outlive it.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        error_ = errno;
    } else if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        error_ = errno;
        close(descriptor_);
        descriptor_ = -1;
    }
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

} // namespace engine::files
