#pragma once

#include "bake/art/Picture.h"

namespace bake {

/// Pixels as premultiplied 0xAARRGGBB, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

    std::uint32_t& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    [[nodiscard]] std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

/// Draws `picture` at `scale` pixels to the point.
Bitmap rasterize(const Picture& picture, int scale);

std::string encodePng(const Bitmap& bitmap);

/// Writes the picture `name` (a JPEG for ".jpg", else a PNG), as "name@2x" when `scale` is 2.
void writeBitmap(Output& output, const Path& name, const Bitmap& bitmap, int scale);

} // namespace bake
