#pragma once

#include "core/Host.h"
#include "engine/base/Geometry.h"

#include <optional>
#include <string>

namespace vq {

/// What the command line chooses.
struct Options {
    /// Nothing for the window's own choice.
    std::optional<engine::Size> size;
    bool fullscreen = false;
    /// Nothing for the user's own data folder.
    std::optional<std::string> dataFolder;
    /// 0 for no limit.
    int playMinutes = 0;
    WebAddresses addresses = defaultWebAddresses();

    /// The build's settings; where one is empty, the baked site as a `file:` address.
    static WebAddresses defaultWebAddresses();
};

struct CommandLine {
    /// Nothing when the program is to end instead: after help, the version or a mistake.
    std::optional<Options> options;
    int exitCode = 0;
    std::string message;
};

CommandLine parseCommandLine(int argc, const char* const* argv);

/// A size written "1280x720"; nothing when it is malformed, tiny, huge or taller than wide.
std::optional<engine::Size> parseWindowSize(std::string_view text);

} // namespace vq
