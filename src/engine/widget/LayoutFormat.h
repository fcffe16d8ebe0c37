#pragma once

/// The grammar of layout files, apart from any widget, so that the bake can check a file on any thread.

#include "engine/io/Json.h"
#include "engine/widget/Placement.h"

namespace engine {

/// A number of points, or a text such as "50%" or "100%-40".
std::optional<Length> parseLength(JsonView value);

/// The type of a node; a panel when it names none.
std::string layoutTypeOf(JsonView node);

/// The first fault in a node or below it, with the way to that node; empty when there is none.
std::string findLayoutFault(JsonView node);

} // namespace engine
