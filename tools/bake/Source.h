#pragma once

/// Reading the files of content/. Everything in the bake fails by throwing; `BakeError` names the file to blame.

#include "engine/io/Json.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

/// Reads "file: reason".
class BakeError : public std::runtime_error {
public:
    BakeError(const Path& file, std::string_view reason)
        : std::runtime_error(file.string() + ": " + std::string(reason)) {}
};

std::string readFile(const Path& file);
engine::Json readJson(const Path& file);

/// The files in and below `folder` whose names end in `ending`, sorted; none when the folder is missing.
/// Hidden files and editors' backups are left out.
std::vector<Path> filesBelow(const Path& folder, std::string_view ending = {});

} // namespace bake
