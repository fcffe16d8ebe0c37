#pragma once

/// Where a popup goes that is about something on screen: a menu about a chip, a note about a robot. It never lies
/// over that thing, and it stays within the panel it belongs to. All in one space, in points, y up.

#include "engine/base/Geometry.h"

namespace vq {

/// How a popup hangs beside its subject.
struct Beside {
    /// From the subject's centre to the popup's near side.
    float reach = 0;
    /// From the subject's centre up to the popup's top edge.
    float rise = 0;
    /// Between the subject and a popup that has to go below or above it.
    float gap = 4;
};

/// The popup's rectangle: as tall as `wanted` where `room` allows. Beside `subject`, on its right when that side has
/// the room and else on its left, and moved up or down no further than it must to stay in `room`. When neither side
/// has the room, below or above it, in whichever has more, centred on it and no taller than that room.
[[nodiscard]] engine::Rect placeBeside(const engine::Rect& room, const engine::Rect& subject, engine::Size wanted,
                                       const Beside& beside);

} // namespace vq
