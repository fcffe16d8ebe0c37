#pragma once

/// What a TMX file holds, as plain values. Tile coordinates run to the right and downward from the top left tile.

#include "engine/base/Geometry.h"
#include "engine/tilemap/Properties.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// One cell as the file stores it: a global tile id (GID, 0 for none) below the flip flags.
struct TileCell {
    static constexpr std::uint32_t FLIP_X = 1u << 31;
    static constexpr std::uint32_t FLIP_Y = 1u << 30;
    /// Swaps the axes, before the other two.
    static constexpr std::uint32_t FLIP_DIAGONAL = 1u << 29;
    static constexpr std::uint32_t GID_MASK = (1u << 28) - 1;

    std::uint32_t bits = 0;

    [[nodiscard]] int gid() const { return static_cast<int>(bits & GID_MASK); }
    bool operator==(const TileCell&) const = default;
};

/// One picture cut into tiles. Lengths are in its pixels.
struct Tileset {
    int firstGid = 1;
    /// Absolute.
    std::string imagePath;
    int tileWidth = 0;
    int tileHeight = 0;
    int margin = 0;
    int spacing = 0;
    /// Shifts every tile when drawn; y upward.
    Vec2 offset;
};

struct TileLayerData {
    std::string name;
    int columns = 0;
    int rows = 0;
    /// Row by row from the top.
    std::vector<TileCell> tiles;
    bool visible = true;
    float opacity = 1;
    /// y upward.
    Vec2 offset;
};

/// Each object is its attributes and custom properties ("class" reads as "type"). Its "x" and "y" are the centre of its
/// shape, in pixels from the map's lower left corner.
struct ObjectGroup {
    std::string name;
    std::vector<Properties> objects;

    bool operator==(const ObjectGroup&) const = default;
};

struct TileMapData {
    int columns = 0;
    int rows = 0;
    Size tileSize;
    Properties properties;
    /// By ascending first GID.
    std::vector<Tileset> tilesets;
    /// In file order, as are the groups.
    std::vector<TileLayerData> layers;
    std::vector<ObjectGroup> objectGroups;

    [[nodiscard]] Size pixelSize() const {
        return {static_cast<float>(columns) * tileSize.width, static_cast<float>(rows) * tileSize.height};
    }
};

/// Reads an orthogonal, finite TMX file, which may come from a stranger: one that is damaged or absurdly large is
/// reported as a problem and gives nothing. Its tilesets and pictures are looked for inside the map's own folder, then
/// by file name in `TILESET_FOLDER`, and nowhere else.
std::optional<TileMapData> loadTileMapData(std::string_view path);

/// The game's own tilesets, in the search paths.
inline constexpr std::string_view TILESET_FOLDER = "tilesets/";

} // namespace engine
