#pragma once

#include <string>

namespace vq {

/// A record time in minutes, seconds and thousandths: "1:05.042" for 65042.
std::string recordTimeText(int milliseconds);

/// A countdown: "02:05" for 125, and "00:00" once it has run out.
std::string countdownText(int seconds);

} // namespace vq
