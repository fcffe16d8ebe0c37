#pragma once

#include "battle/map/Tile.h"
#include "engine/base/Geometry.h"
#include "engine/tilemap/PathFinder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vq {

/// The map as the rules see it: where its tiles lie, what blocks, who stands where, and the lines and paths across it.
/// Positions are map points. Every operation accepts tiles and points outside the map, however far.
class TileGrid {
public:
    /// `metaGids` holds the "meta" layer row by row from the top.
    TileGrid(int width, int height, engine::Size tileSize, std::vector<int> metaGids);

    [[nodiscard]] Tile tileCoordForPosition(engine::Vec2 point) const;
    /// The centre of the tile.
    [[nodiscard]] engine::Vec2 positionForTileCoord(Tile tile) const;
    [[nodiscard]] bool isOutOfMap(engine::Vec2 point) const;
    [[nodiscard]] bool isValidTileCoord(Tile tile) const {
        return tile.x >= 0 && tile.y >= 0 && tile.x < mapWidth && tile.y < mapHeight;
    }

    /// The meta GID under the point; 0 outside the map.
    [[nodiscard]] int getTileGIDForPosition(engine::Vec2 point) const;
    [[nodiscard]] MetaFlag getTileMetaFlag(Tile tile) const;
    /// These two change what movement and sight meet. The path search keeps to the map as it was loaded.
    void setTileWall(Tile tile);
    void setTileWalkable(Tile tile);

    /// The count of robots on a tile. Tiles outside the map count none.
    void occupyTile(Tile tile);
    void leaveTile(Tile tile);
    [[nodiscard]] int getTileOccupiedCount(Tile tile) const;

    /// Whether no wall or barrier stops an object at this point. Outside the map nothing does.
    [[nodiscard]] bool isFree(engine::Vec2 point, bool canCrossBarrier) const;

    /// Whether one can see, or with `strict` walk, straight between two tiles. The end with the larger coordinate
    /// along the line's longer axis is not tested.
    [[nodiscard]] bool isLineConnectable(Tile from, Tile to, bool strict) const;
    /// The same as `isLineConnectable(from, to, false)`, which holds both ways. Robots ask it for the same pairs of
    /// tiles many times a step and step after step, so the answers are kept until a tile changes.
    [[nodiscard]] bool canSee(Tile from, Tile to) const {
        if (from != to && isValidTileCoord(from) && isValidTileCoord(to) && !sightMemo_.empty()) {
            const SightEntry pair = sightPair(from, to);
            if (const SightEntry entry = sightMemo_[sightSlot(pair)]; (entry & ~SightEntry{1}) == pair)
                return (entry & 1) != 0;
        }
        return lookAndRemember(from, to);
    }
    /// A tile with its number on the map, or `OFF_MAP`, for a caller that asks `canSee` for the same tiles many times.
    struct NumberedTile {
        Tile tile;
        int number = OFF_MAP;
    };
    static constexpr int OFF_MAP = -1;
    [[nodiscard]] NumberedTile numbered(Tile tile) const {
        return {tile, isValidTileCoord(tile) ? indexOf(tile) : OFF_MAP};
    }
    [[nodiscard]] bool canSeeNumbered(NumberedTile from, NumberedTile to) const {
        if (from.number != to.number && from.number != OFF_MAP && to.number != OFF_MAP && !sightMemo_.empty()) {
            const SightEntry pair = numberPair(from.number, to.number);
            if (const SightEntry entry = sightMemo_[sightSlot(pair)]; (entry & ~SightEntry{1}) == pair)
                return (entry & 1) != 0;
        }
        return lookAndRemember(from.tile, to.tile);
    }
    /// The first tile from `from` on that blocks or lies outside the map; `to` when there is none.
    [[nodiscard]] Tile getCollidedTilePosition(Tile from, Tile to, bool passBarrier) const;

    /// Appends the turning points of a path, without the start. False when there is no path, or when this step's one
    /// search has been used.
    bool findpath(Tile from, Tile to, std::vector<Tile>& path);

    const int mapWidth;
    const int mapHeight;
    const engine::Size tileSizeInPoints;
    const engine::Size halfTileInPoints;
    const engine::Size mapPixelSize;
    /// Set by `findpath`; the battle driver clears it before each step.
    bool pathSearchUsed = false;

private:
    [[nodiscard]] int indexOf(Tile tile) const { return tile.y * mapWidth + tile.x; }
    [[nodiscard]] int metaGid(Tile tile) const { return isValidTileCoord(tile) ? metaGids_[indexOf(tile)] : 0; }
    [[nodiscard]] bool blocks(Tile tile, bool passBarrier) const;
    [[nodiscard]] bool stopsLine(Tile tile, bool passBarrier) const;
    [[nodiscard]] bool isWalkableOnLine(Tile tile, Tile low, Tile high) const;
    [[nodiscard]] bool lookAndRemember(Tile from, Tile to) const;

    /// A pair of tiles and the answer, as `(lower index + 1) << 32 | higher index << 1 | sees`; 0 is empty. Each pair
    /// has one place, which a newer pair may take.
    using SightEntry = std::uint64_t;
    static constexpr int SIGHT_MEMO_BITS = 16;

    /// Of two valid tiles.
    [[nodiscard]] SightEntry sightPair(Tile from, Tile to) const { return numberPair(indexOf(from), indexOf(to)); }
    [[nodiscard]] static SightEntry numberPair(int from, int to) {
        const auto low = static_cast<SightEntry>(std::min(from, to));
        const auto high = static_cast<SightEntry>(std::max(from, to));
        return (low + 1) << 32 | high << 1;
    }
    [[nodiscard]] static std::size_t sightSlot(SightEntry pair) {
        constexpr std::uint64_t SPREAD = 0x9E3779B97F4A7C15; // 2^64 over the golden ratio
        return (pair * SPREAD) >> (64 - SIGHT_MEMO_BITS);
    }

    std::vector<int> metaGids_;
    mutable std::vector<SightEntry> sightMemo_;
    std::vector<int> tileOccupancy_;
    engine::PathFinder pathFinder_;
};

} // namespace vq
