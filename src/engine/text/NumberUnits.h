#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A unit as it follows a number: a Chinese one stands a space apart, as running text sets it ("3 秒"); others touch
/// the number ("3s", "50%").
std::string unitAfterNumber(std::string_view unit);

} // namespace engine
