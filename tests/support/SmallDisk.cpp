/*
 * Mounts a tmpfs of fixed size over a folder, fills it with numbered files until a write fails,
 * and detaches it in the destructor.
 */
#include "support/SmallDisk.h"

#include "engine/io/Files.h"

#include <fmt/core.h>

#include <sys/mount.h>

namespace vq::test {
namespace {

constexpr int BLOCK_BYTES = 4096;

} // namespace

SmallDisk::SmallDisk(std::string folder, int kilobytes) : folder_(std::move(folder)) {
    engine::files::createFolders(folder_);
    mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, fmt::format("size={}k", kilobytes).c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    // Detached, so that a file the game still holds open cannot keep it.
    if (mounted_)
        umount2(folder_.c_str(), MNT_DETACH);
}

// Needs `isMounted()` to be true: the first loop stops only at a write that fails, and without the
// mount that would be the full disk under the folder.
void SmallDisk::fillUpTo(int free) const {
    int blocks = 0;
    while (engine::files::write(filler(blocks), std::string(BLOCK_BYTES, 'f')))
        ++blocks;
    for (int block = 0; block < free && block < blocks; ++block)
        engine::files::remove(filler(block));
}

void SmallDisk::empty() const {
    engine::files::remove(folder_ + "filler/");
}

std::string SmallDisk::filler(int block) const {
    return fmt::format("{}filler/{}", folder_, block);
}

} // namespace vq::test
