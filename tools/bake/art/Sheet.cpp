/*
 * Packs pictures into one texture, draws them at single and double size, and writes the JSON that
 * names each frame's rectangle. Packing works in points and decides the places once; the drawing
 * multiplies them by the scale, so one sheet serves both textures. Places are stored by picture
 * index, whatever order the pictures were packed in.
 */
#include "bake/art/Sheet.h"

#include "bake/art/Bitmap.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace bake {
namespace {

constexpr int PADDING = 2;
constexpr int SMALLEST_SIDE = 16;
/// Twice this is the largest texture that every desktop driver takes.
constexpr int LARGEST_SIDE = 2048;

/// Each picture goes where it lies highest under those already placed; nothing when one does not fit.
std::optional<Packing> packInto(int width, int height, std::span<const Picture> pictures,
                                const std::vector<std::size_t>& order) {
    Packing packing{width, height, std::vector<Packing::Place>(pictures.size())};
    std::vector<int> skyline(width, 0);
    for (const std::size_t index : order) {
        const int cellWidth = pictures[index].width + 2 * PADDING;
        const int cellHeight = pictures[index].height + 2 * PADDING;
        // A y of `height` stands for "no place yet". If no column offers a lower one, the height
        // test after the loop fails and the whole size is given up.
        Packing::Place best{0, height};
        for (int x = 0; x + cellWidth <= width; ++x) {
            // Within a level run only the leftmost column matters: one step to the right drops a
            // column of the same level and takes in a new one, so the cell could not lie higher.
            if (x > 0 && skyline[x] == skyline[x - 1])
                continue;
            // The cell rests on the lowest-reaching column beneath it. Gaps under it are lost,
            // since the skyline keeps one depth for each column.
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + cellWidth);
            if (y < best.y)
                best = {x, y};
        }
        if (best.y + cellHeight > height)
            return std::nullopt;
        // A 20 by 10 picture takes a 24 by 14 cell. Placed first, it lowers columns 0 to 23 to 14,
        // and the picture itself goes to (2, 2).
        std::fill_n(skyline.begin() + best.x, cellWidth, best.y + cellHeight);
        packing.places[index] = {best.x + PADDING, best.y + PADDING};
    }
    return packing;
}

// Pixels outside the source repeat its nearest edge pixel, so that smoothed sampling at a frame's
// border does not mix in a neighbour. The source must have at least one pixel, or the clamps have
// no valid range.
void pasteExtruded(Bitmap& target, const Bitmap& source, int left, int top, int border) {
    for (int y = -border; y < source.height + border; ++y) {
        for (int x = -border; x < source.width + border; ++x) {
            target.at(left + x, top + y) =
                source.at(std::clamp(x, 0, source.width - 1), std::clamp(y, 0, source.height - 1));
        }
    }
}

} // namespace

Packing pack(std::span<const Picture> pictures) {
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first wastes less room under the skyline. The stable sort keeps equal heights in
    // their given order, so the same input gives the same layout.
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return pictures[index].height; });

    for (int side = SMALLEST_SIDE; side <= LARGEST_SIDE; side *= 2) {
        // The half-height texture comes first, so the sizes grow as 16x8, 16x16, 32x16, 32x32 and
        // so on.
        for (const int height : {side / 2, side}) {
            if (auto packing = packInto(side, height, pictures, order))
                return std::move(*packing);
        }
    }
    // An empty list fits the first size, so there is a front picture here.
    throw BakeError(pictures.front().source, "the frames do not fit in one texture; split the sheet");
}

void writeTexture(Output& output, const Path& name, std::span<const Picture> pictures, const Packing& packing) {
    for (const int scale : {1, 2}) {
        Bitmap texture(packing.width * scale, packing.height * scale);
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            const auto [x, y] = packing.places[index];
            pasteExtruded(texture, rasterize(pictures[index], scale), x * scale, y * scale, PADDING * scale);
        }
        writeBitmap(output, name, texture, scale);
    }
}

void writeSheet(Output& output, const Path& name, const std::string& texture, std::span<const Picture> frames) {
    const Packing packing = pack(frames);
    engine::Json sheet;
    sheet.edit().member("texture").set(std::string_view(texture));
    engine::JsonEditor rectangles = sheet.edit().member("frames").setEmptyObject();
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const Picture& frame = frames[index];
        // This has to come before member(), which makes the name exist. The textures and the sheet
        // are written only after every name has passed.
        if (rectangles.view()[frame.name].exists()) {
            throw BakeError(frame.source, name.string() + " already has a frame '" + frame.name + "'");
        }
        engine::JsonEditor rectangle = rectangles.member(frame.name);
        const auto [x, y] = packing.places[index];
        for (const int number : {x, y, frame.width, frame.height})
            rectangle.append().set(number);
    }
    writeTexture(output, name.parent_path() / texture, frames, packing);
    output.write(name, sheet.text());
}

} // namespace bake
