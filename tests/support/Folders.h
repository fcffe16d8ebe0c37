#pragma once

#include <string>
#include <string_view>

namespace vq::test {

/// The absolute path of something in the repository, such as "tests/engine/fixtures/map.tmx".
std::string sourcePath(std::string_view relative);

/// A new empty folder that is removed with this object. Its name holds a space and a non-ASCII letter on purpose.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// Ends in '/'.
    [[nodiscard]] const std::string& path() const { return path_; }

    /// Writes a file inside the folder and returns its absolute path.
    std::string write(std::string_view relative, std::string_view bytes) const;

private:
    std::string path_;
};

} // namespace vq::test
