#pragma once

/// Keeps a second process from using a folder at the same time. The lock is advisory, and the system lets it go when
/// the process ends, however it ends, so a crash never leaves a folder locked.

#include <string>

#include <cerrno>

namespace engine::files {

class FolderLock {
public:
    /// Tries once, without waiting; `isHeld` tells whether that worked.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// False when another process holds the folder, or when it cannot be opened.
    [[nodiscard]] bool isHeld() const { return descriptor_ >= 0; }
    /// Another process holds the folder.
    [[nodiscard]] bool isTaken() const { return error_ == EWOULDBLOCK; }
    /// Why the lock is not held; 0 when it is.
    [[nodiscard]] int error() const { return error_; }

private:
    int descriptor_ = -1;
    int error_ = 0;
};

} // namespace engine::files
