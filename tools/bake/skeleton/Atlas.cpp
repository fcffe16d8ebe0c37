/*
 * Gathers bitmaps drawn at twice their size and writes them as one packed texture in two sizes,
 * with a JSON text of where each frame lies. A frame's name is its index in bitmaps_, so the order
 * there must not change between add and write. Places and frame sizes are in single-size units.
 */
#include "bake/skeleton/Atlas.h"

#include "bake/art/Sheet.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

/// The mean of each square of four pixels.
Bitmap halved(const Bitmap& large) {
    Bitmap small(large.width / 2, large.height / 2);
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x)
            for (const int shift : {0, 8, 16, 24}) {
                const auto channel = [&](int dx, int dy) { return large.at(2 * x + dx, 2 * y + dy) >> shift & 0xff; };
                // Adding 2 before the division rounds to the nearest: 10, 11, 11 and 11 sum to 43,
                // and 45 / 4 gives 11.
                small.at(x, y) |= (channel(0, 0) + channel(1, 0) + channel(0, 1) + channel(1, 1) + 2) / 4 << shift;
            }
    return small;
}

} // namespace

std::string Atlas::add(const Bitmap& bitmap) {
    const auto same = std::ranges::find_if(
        bitmaps_, [&](const Bitmap& other) { return other.width == bitmap.width && other.pixels == bitmap.pixels; });
    // For a new bitmap this is the old size, which is the place push_back then gives it.
    const auto index = same - bitmaps_.begin();
    if (same == bitmaps_.end())
        bitmaps_.push_back(bitmap);
    return std::to_string(index);
}

std::string Atlas::write(Output& output, const Path& stem) const {
    std::vector<Picture> sizes(bitmaps_.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // Whole division drops an odd pixel, so bitmaps need even sides to fit the place they get.
        sizes[i].width = bitmaps_[i].width / 2;
        sizes[i].height = bitmaps_[i].height / 2;
    }
    const Packing packing = pack(sizes);

    // Doubled places are even, so with even sides no square averaged by halved mixes two frames.
    Bitmap texture(packing.width * 2, packing.height * 2);
    std::vector<std::string> frames;
    for (std::size_t i = 0; i < bitmaps_.size(); ++i) {
        const auto [left, top] = packing.places[i];
        for (int y = 0; y < bitmaps_[i].height; ++y)
            for (int x = 0; x < bitmaps_[i].width; ++x)
                texture.at(left * 2 + x, top * 2 + y) = bitmaps_[i].at(x, y);
        frames.push_back(fmt::format(R"("{}":[{},{},{},{}])", i, left, top, sizes[i].width, sizes[i].height));
    }

    // The ending keeps it apart from a picture of the skeleton's own name.
    const Path picture = stem.string() + "_atlas.png";
    writeBitmap(output, picture, halved(texture), 1);
    writeBitmap(output, picture, texture, 2);
    std::string text =
        fmt::format(R"({{"texture":"{}","frames":{{{}}}}})", picture.filename().string(), fmt::join(frames, ","));
    output.write(stem.string() + ".atlas", text);
    return text;
}

} // namespace bake
