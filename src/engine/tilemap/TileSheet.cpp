/*
 * Repacks a tileset's picture into a texture where each tile has its own border, and makes quads
 * that show those tiles. `load` counts the tiles, checks the size of the new picture and fills it
 * through `withBorders`. `quadOf` then finds a tile by the same padded grid, so both must agree on
 * the border and the padded size.
 */
#include "engine/tilemap/TileSheet.h"

#include "engine/base/Report.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

/// A border of this share of a tile keeps tiles apart until they are drawn about 8 pixels wide.
constexpr int TILE_SIDES_PER_BORDER = 8;

// The last tile needs no gap after it, so one spacing is added before dividing: length 70, margin
// 2, spacing 2 and side 32 give 70 / 34 = 2 tiles. A margin beyond the picture gives 0, not a
// negative count.
int tilesAlong(float length, int tileSide, const Tileset& tileset) {
    return std::max(0, (static_cast<int>(length) - tileset.margin + tileset.spacing) / (tileSide + tileset.spacing));
}

} // namespace

// The border is an eighth of the shorter side, at least 1: a 32 by 16 tile gets 2.
TileSheet::TileSheet(Tileset tileset, Size pictureSize)
    : tileset_(std::move(tileset)), columns_(tilesAlong(pictureSize.width, tileset_.tileWidth, tileset_)),
      rows_(tilesAlong(pictureSize.height, tileset_.tileHeight, tileset_)),
      border_(std::max(1, std::min(tileset_.tileWidth, tileset_.tileHeight) / TILE_SIDES_PER_BORDER)) {}

std::optional<TileSheet> TileSheet::load(const Tileset& tileset) {
    const auto [path, density] = sharpestFileFor(tileset.imagePath);
    const std::optional<Image> picture = Image::load(path);
    if (!picture)
        return std::nullopt;

    // Tileset lengths are for density 1, so the picture's pixels are divided by its density before
    // tiles are counted.
    TileSheet sheet(tileset, Size{float(picture->width()), float(picture->height())} / float(density));
    // Computed in 64 bits so that the limits are tested on the true size, before `withBorders`
    // allocates it. A zero area means that no whole tile fits.
    const std::int64_t width = std::int64_t{sheet.columns_} * sheet.paddedWidth() * density;
    const std::int64_t height = std::int64_t{sheet.rows_} * sheet.paddedHeight() * density;
    if (std::max(width, height) > Image::MAX_SIDE || width * height > Image::MAX_PIXELS || width * height == 0) {
        reportProblem(tileset.imagePath, "the picture is too large for a tileset, or smaller than one tile");
        return std::nullopt;
    }
    sheet.texture_ = Texture::create(sheet.withBorders(*picture, density), float(density));
    sheet.texture_->setMipmapped(true);
    return sheet;
}

Image TileSheet::withBorders(const Image& picture, int density) const {
    // Maps a pixel of the new picture to the old one, with border pixels clamped to the tile's
    // nearest edge. With side 16, border 2, density 1 and no margin or spacing, pixel 21 is 1 into
    // the second padded tile; 1 - 2 clamps to 0, so it copies pixel 16.
    const auto sourceOf = [&](int pixel, int tileSide) {
        const int padded = (tileSide + 2 * border_) * density;
        const int inside = std::clamp(pixel % padded - border_ * density, 0, tileSide * density - 1);
        return (tileset_.margin + pixel / padded * (tileSide + tileset_.spacing)) * density + inside;
    };
    Image sheet(columns_ * paddedWidth() * density, rows_ * paddedHeight() * density);
    for (int y = 0; y < sheet.height(); ++y) {
        const int sourceY = sourceOf(y, tileset_.tileHeight);
        for (int x = 0; x < sheet.width(); ++x)
            sheet.at(x, y) = picture.at(sourceOf(x, tileset_.tileWidth), sourceY);
    }
    return sheet;
}

// The GID must pass `holds`, or the row and column fall outside the sheet.
Quad TileSheet::quadOf(TileCell cell, Vec2 corner, Color4 tint) const {
    const int index = cell.gid() - firstGid();
    const int column = index % columns_;
    const int row = index / columns_;
    Size size{float(tileset_.tileWidth), float(tileset_.tileHeight)};
    const Rect source({float(column * paddedWidth() + border_), float(row * paddedHeight() + border_)}, size);
    // `source` already has the upright size; only the drawn size is swapped.
    if (cell.bits & TileCell::FLIP_DIAGONAL)
        std::swap(size.width, size.height);

    Quad quad = Quad::of({corner + tileset_.offset, size}, texture_->uvOf(source), tint);
    // Swapping these two corners mirrors the tile along its other diagonal. It must precede the
    // flips: diagonal and then `FLIP_X` makes a quarter turn clockwise.
    if (cell.bits & TileCell::FLIP_DIAGONAL)
        std::swap(quad.topRight.uv, quad.bottomLeft.uv);
    if (cell.bits & TileCell::FLIP_X) {
        std::swap(quad.topLeft.uv, quad.topRight.uv);
        std::swap(quad.bottomLeft.uv, quad.bottomRight.uv);
    }
    if (cell.bits & TileCell::FLIP_Y) {
        std::swap(quad.topLeft.uv, quad.bottomLeft.uv);
        std::swap(quad.topRight.uv, quad.bottomRight.uv);
    }
    return quad;
}

} // namespace engine
