/*
 * Marks which cells of a large picture hold anything visible and joins neighbouring ones into
 * runs. Equal runs of successive rows are stacked into taller rectangles. These are then scaled to
 * texture coordinates, or dropped when together they cover too much of the picture.
 */
#include "engine/render/Coverage.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int CELL = 32;
/// Filtering reads this far around a pixel when the picture is shown small.
constexpr int FILTER_REACH = 4;
constexpr int MIN_PIXELS = 256 * 256;
constexpr float MAX_COVERED_SHARE = 0.85f;

// The search starts and ends a few pixels outside the cell, so an empty cell still counts when
// filtering could draw a neighbour's edge into it.
bool isCellCovered(const Image& image, int left, int top) {
    const int right = std::min(left + CELL + FILTER_REACH, image.width());
    const int bottom = std::min(top + CELL + FILTER_REACH, image.height());
    for (int y = std::max(top - FILTER_REACH, 0); y < bottom; ++y)
        for (int x = std::max(left - FILTER_REACH, 0); x < right; ++x)
            if (image.at(x, y).a != 0)
                return true;
    return false;
}

/// Grows the rectangle just above when it is equally wide.
void addRun(std::vector<Rect>& parts, const Rect& run) {
    // Exact comparison works because the edges are still whole pixels; the division to texture
    // coordinates comes later.
    const auto above = std::ranges::find_if(parts, [&](const Rect& part) {
        return part.maxY() == run.minY() && part.minX() == run.minX() && part.maxX() == run.maxX();
    });
    if (above == parts.end())
        parts.push_back(run);
    else
        above->size.height += run.size.height;
}

} // namespace

std::vector<Rect> findCoveredParts(const Image& image) {
    if (image.width() * image.height() < MIN_PIXELS)
        return {};
    const Rect whole{0, 0, float(image.width()), float(image.height())};
    std::vector<Rect> parts;
    for (int top = 0; top < image.height(); top += CELL)
        for (int left = 0; left < image.width(); left += CELL) {
            const int first = left;
            // Stops at an empty cell or past the edge, so the outer loop's step skips nothing
            // covered.
            while (left < image.width() && isCellCovered(image, left, top))
                left += CELL;
            // The intersection trims cells that overhang: in a picture 1000 wide, the last one
            // ends at 1000 and not at 1024.
            if (left > first)
                addRun(parts, whole.intersection({float(first), float(top), float(left - first), CELL}));
        }

    float share = 0;
    for (Rect& part : parts) {
        part = {part.minX() / whole.maxX(), part.minY() / whole.maxY(), part.size.width / whole.maxX(),
                part.size.height / whole.maxY()};
        share += part.size.width * part.size.height;
    }
    return share <= MAX_COVERED_SHARE ? parts : std::vector<Rect>{};
}

} // namespace engine
