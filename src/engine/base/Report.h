#pragma once

/// Where bad content is reported: a missing picture, an unknown animation, a damaged map. The game carries on.

#include "engine/base/Event.h"

#include <string_view>

namespace engine {

/// Writes "subject: reason" as one line on stderr (a repeated line only once) and sends `EVENT_PROBLEM`.
/// `subject` is the file, frame or widget concerned.
void reportProblem(std::string_view subject, std::string_view reason);

/// Carries the line of every reported problem.
inline Event<std::string_view> EVENT_PROBLEM{"EVENT_PROBLEM"};

} // namespace engine
