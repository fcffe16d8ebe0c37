#pragma once

#include "engine/render/Quad.h"
#include "engine/render/Texture.h"
#include "engine/tilemap/TileMapData.h"

namespace engine {

/// A tileset made ready for drawing: its tiles are laid out anew, each inside a border of its own edge pixels, so that
/// filtering never pulls in a neighbour and no seam shows at any zoom.
class TileSheet {
public:
    /// Nothing, with the reason reported, when the picture is damaged or too large.
    static std::optional<TileSheet> load(const Tileset& tileset);

    [[nodiscard]] int firstGid() const { return tileset_.firstGid; }
    [[nodiscard]] bool holds(int gid) const { return gid >= firstGid() && gid - firstGid() < columns_ * rows_; }
    [[nodiscard]] Texture* texture() const { return texture_; }

    /// The tile, flipped as its flags say, standing on the lower left corner of its cell.
    [[nodiscard]] Quad quadOf(TileCell cell, Vec2 corner, Color4 tint) const;

private:
    TileSheet(Tileset tileset, Size pictureSize);

    [[nodiscard]] int paddedWidth() const { return tileset_.tileWidth + 2 * border_; }
    [[nodiscard]] int paddedHeight() const { return tileset_.tileHeight + 2 * border_; }
    [[nodiscard]] Image withBorders(const Image& picture, int density) const;

    Tileset tileset_;
    int columns_;
    int rows_;
    int border_;
    RefPtr<Texture> texture_;
};

} // namespace engine
