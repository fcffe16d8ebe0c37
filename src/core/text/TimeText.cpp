/*
 * Formats times by integer division; minutes do not roll over into hours, so 3600 seconds count
 * down from "60:00".
 */
#include "core/text/TimeText.h"

#include <fmt/core.h>

#include <algorithm>

namespace vq {

std::string recordTimeText(int milliseconds) {
    const int seconds = milliseconds / 1000;
    return fmt::format("{}:{:02}.{:03}", seconds / 60, seconds % 60, milliseconds % 1000);
}

std::string countdownText(int seconds) {
    // Without this, -5 would read "00:-5".
    const int left = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

} // namespace vq
