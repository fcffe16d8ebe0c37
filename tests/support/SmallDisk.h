#pragma once

#include <string>

namespace vq::test {

/// A small file system of its own, mounted over a folder for as long as this lives, for what a full disk does.
class SmallDisk {
public:
    static constexpr const char* WHY_NOT_MOUNTED = "mounting a small file system needs root";

    /// Creates the folder when it is missing.
    SmallDisk(std::string folder, int kilobytes);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    [[nodiscard]] bool isMounted() const { return mounted_; }

    /// Fills it with files of one block each, and removes `free` of them again, so that that many blocks are left.
    void fillUpTo(int free) const;
    /// Removes what `fillUpTo` wrote.
    void empty() const;

private:
    [[nodiscard]] std::string filler(int block) const;

    std::string folder_;
    bool mounted_ = false;
};

} // namespace vq::test
