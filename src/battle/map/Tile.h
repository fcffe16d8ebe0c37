#pragma once

#include "engine/tilemap/GridPoint.h"

namespace vq {

/// A cell of the map: x to the right, y downward from the top row. It may lie outside the map.
using Tile = engine::GridPoint;

inline constexpr Tile NO_TILE{-1, -1};

/// What a tile does to movement; the values are GIDs of the map's "meta" layer.
enum MetaFlag {
    META_FREE = 0,
    META_WALL = 1,    ///< Stops robots, bullets and sight.
    META_BARRIER = 2, ///< Stops robots only.
};

/// The looks of a map, numbered from 1.
inline constexpr int THEME_COUNT = 4;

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
