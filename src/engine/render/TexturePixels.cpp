/*
 * Turns a picture into what a texture needs: premultiplied pixels, an opacity flag, the parts
 * worth drawing and, on request, a chain of halved copies. Decoding feeds `of`, which does the
 * premultiplying; since halving runs on its result, fully transparent pixels add no colour to the
 * averages. Red and blue may be swapped before or after the copies are made, as halving treats the
 * four channels alike.
 */
#include "engine/render/TexturePixels.h"

#include "engine/render/Coverage.h"
#include "engine/render/Quad.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

// The full weight along one axis; the four weights of a halved pixel together make WHOLE * WHOLE.
constexpr int WHOLE = 256;

/// Where a pixel of a halved row or column samples the full one: two neighbours and the weight of the second, in
/// 256ths. Linear filtering at the pixel's centre, which averages pairs when the full length is even.
struct Tap {
    int first = 0;
    int second = 0;
    int weight = 0;
};

// Five pixels to two gives a step of 2.5: the first centre falls at 0.75, so pixels 0 and 1 with
// weight 192, and the second at 3.25, so pixels 3 and 4 with weight 64. The clamps make a length
// of one use pixel 0 twice.
std::vector<Tap> tapsFor(int full, int halved) {
    std::vector<Tap> taps(static_cast<std::size_t>(halved));
    const double step = double(full) / halved;
    for (int i = 0; i < halved; ++i) {
        const double at = std::max((i + 0.5) * step - 0.5, 0.0);
        const int first = std::min(static_cast<int>(at), full - 1);
        taps[static_cast<std::size_t>(i)] = {first, std::min(first + 1, full - 1),
                                             static_cast<int>(std::lround((at - first) * WHOLE))};
    }
    return taps;
}

/// Of an image of even sides: the average of each square of four.
Image halvedEvenly(const Image& full) {
    Image half(full.width() / 2, full.height() / 2);
    for (int y = 0; y < half.height(); ++y) {
        const Color4* top = full.pixels().data() + static_cast<std::ptrdiff_t>(2 * y) * full.width();
        const Color4* bottom = top + full.width();
        for (Color4& pixel : half.pixels().subspan(static_cast<std::size_t>(y) * half.width(), half.width())) {
            const auto mean = [&](std::uint8_t Color4::*channel) {
                // The channels widen to int before they are added, and the 2 rounds to nearest: a
                // sum of 6 gives 2, not 1.
                return static_cast<std::uint8_t>(
                    (top[0].*channel + top[1].*channel + bottom[0].*channel + bottom[1].*channel + 2) / 4);
            };
            pixel = {mean(&Color4::r), mean(&Color4::g), mean(&Color4::b), mean(&Color4::a)};
            top += 2;
            bottom += 2;
        }
    }
    return half;
}

Image halved(const Image& full) {
    if (full.width() % 2 == 0 && full.height() % 2 == 0)
        return halvedEvenly(full);
    // A side of one pixel stays one; its odd length also keeps it out of `halvedEvenly`, which
    // would make it zero.
    Image half(std::max(full.width() / 2, 1), std::max(full.height() / 2, 1));
    const std::vector<Tap> across = tapsFor(full.width(), half.width());
    const std::vector<Tap> down = tapsFor(full.height(), half.height());
    for (int y = 0; y < half.height(); ++y) {
        const Tap& row = down[static_cast<std::size_t>(y)];
        for (int x = 0; x < half.width(); ++x) {
            const Tap& column = across[static_cast<std::size_t>(x)];
            const std::array<std::pair<Color4, int>, 4> samples{{
                {full.at(column.first, row.first), (WHOLE - column.weight) * (WHOLE - row.weight)},
                {full.at(column.second, row.first), column.weight * (WHOLE - row.weight)},
                {full.at(column.first, row.second), (WHOLE - column.weight) * row.weight},
                {full.at(column.second, row.second), column.weight * row.weight},
            }};
            std::array<int, 4> sums{};
            for (const auto& [color, weight] : samples) {
                sums[0] += color.r * weight;
                sums[1] += color.g * weight;
                sums[2] += color.b * weight;
                sums[3] += color.a * weight;
            }
            // The weights add up to 65536, so the largest sum, 255 * 65536, fits an int even with
            // the half added for rounding.
            const auto channel = [&sums](int i) {
                return static_cast<std::uint8_t>((sums[static_cast<std::size_t>(i)] + WHOLE * WHOLE / 2) /
                                                 (WHOLE * WHOLE));
            };
            half.at(x, y) = {channel(0), channel(1), channel(2), channel(3)};
        }
    }
    return half;
}

} // namespace

TexturePixels TexturePixels::of(Image image) {
    // An empty image has no pixel to clear the flag, so it starts out as not opaque.
    bool opaque = !image.isEmpty();
    for (Color4& pixel : image.pixels()) {
        if (pixel.a == 255)
            continue;
        opaque = false;
        pixel = pixel.a == 0 ? Color4{0, 0, 0, 0} : premultiplied(pixel);
    }
    // Must be found before the image is moved into the result.
    std::vector<Rect> parts = opaque ? std::vector<Rect>{} : findCoveredParts(image);
    return {.image = std::move(image), .opaque = opaque, .coveredParts = std::move(parts)};
}

TexturePixels TexturePixels::decode(const std::string& bytes) {
    std::string error;
    std::optional<Image> image = Image::decode(bytes, &error);
    return image ? of(std::move(*image)) : TexturePixels{.error = std::move(error)};
}

void TexturePixels::setBlueFirst(bool wanted) {
    // A swap undoes itself, so it may run only when the order really changes.
    if (std::exchange(blueFirst, wanted) == wanted)
        return;
    const auto swapRedAndBlue = [](Image& level) {
        for (Color4& pixel : level.pixels())
            std::swap(pixel.r, pixel.b);
    };
    swapRedAndBlue(image);
    std::ranges::for_each(mipmaps, swapRedAndBlue);
}

void TexturePixels::makeMipmaps() {
    mipmaps.clear();
    // Both sides must reach one: 5 by 2 goes to 2 by 1, then to 1 by 1.
    const auto isLast = [](const Image& level) { return level.width() <= 1 && level.height() <= 1; };
    if (image.isEmpty() || isLast(image))
        return;
    mipmaps.push_back(halved(image));
    while (!isLast(mipmaps.back()))
        mipmaps.push_back(halved(mipmaps.back()));
}

} // namespace engine
