/*
 * Places a box by a subject within a room, trying the right, then the left, then the roomier of
 * below and above. At the sides the height is cut only to the room's; below or above, it is cut to
 * the space left there.
 */
#include "ui/Placement.h"

#include <algorithm>

using namespace engine;

namespace vq {

Rect placeBeside(const Rect& room, const Rect& subject, Size wanted, const Beside& beside) {
    const Vec2 centre = subject.center();
    const float width = wanted.width;
    const float height = std::min(wanted.height, room.size.height);
    // The height is capped first, so the clamp's lower bound stays within its upper one.
    const float top = std::clamp(centre.y + beside.rise, room.minY() + height, room.maxY());
    if (const float left = centre.x + beside.reach; left + width <= room.maxX())
        return {left, top - height, width, height};
    if (const float left = centre.x - beside.reach - width; left >= room.minX())
        return {left, top - height, width, height};

    // The left edge wins: a box wider than the room runs out on the right.
    const float left = std::max(room.minX(), std::min(centre.x - width / 2, room.maxX() - width));
    const float below = subject.minY() - beside.gap - room.minY();
    const float above = room.maxY() - subject.maxY() - beside.gap;
    // A tie goes below. With 150 points below, 90 above and 200 wanted, the box is 150 tall.
    if (below >= above) {
        const float fitted = std::clamp(below, 0.0f, wanted.height);
        return {left, subject.minY() - beside.gap - fitted, width, fitted};
    }
    const float fitted = std::clamp(above, 0.0f, wanted.height);
    return {left, subject.maxY() + beside.gap, width, fitted};
}

} // namespace vq
