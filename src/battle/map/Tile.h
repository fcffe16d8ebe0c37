#pragma once

#include <compare>

namespace vq {

/// A cell of the map: x to the right, y downward from the top row. It may lie outside the map.
struct Tile {
    int x = 0;
    int y = 0;

    constexpr Tile operator+(Tile step) const { return {x + step.x, y + step.y}; }
    constexpr auto operator<=>(const Tile&) const = default;
};

inline constexpr Tile NO_TILE{-1, -1};

/// What a tile does to movement; the values are GIDs of the map's "meta" layer.
enum MetaFlag {
    META_FREE = 0,
    META_WALL = 1,    ///< Stops robots, bullets and sight.
    META_BARRIER = 2, ///< Stops robots only.
};

/// GIDs of the map's "tile" layer, alike in every theme.
inline constexpr int GID_FIRST_FLOOR = 5;
inline constexpr int GID_LAST_FLOOR = 8;
inline constexpr int GID_FIRST_FRONT = 9;
inline constexpr int GID_LAST_FRONT = 16;
inline constexpr int GID_WAYPOINT_PAD = 17;

constexpr bool isFloorGid(int gid) {
    return gid >= GID_FIRST_FLOOR && gid <= GID_LAST_FLOOR;
}

/// Whether the tile shows the lit front face of a platform.
constexpr bool isFrontGid(int gid) {
    return gid >= GID_FIRST_FRONT && gid <= GID_LAST_FRONT;
}

} // namespace vq
