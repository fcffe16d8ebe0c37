/*
 * Keeps the blocking tiles and the robot counts of a map in vectors ordered row by row, and
 * answers questions of movement, sight and paths from them. Points are first turned into tiles,
 * with y flipped. A tile outside the map reads as GID 0, which is free, so the line tests check
 * the bounds themselves. Answers about sight are remembered until a wall is set or removed.
 */
#include "battle/map/TileGrid.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <utility>

namespace vq {

using namespace engine;

namespace {

/// Far outside any map, yet small enough for sums of coordinates.
constexpr float FARTHEST_TILE = 1 << 24;

// Converting a float beyond the range of int is undefined, so the value is clamped first. Rounding
// down instead of toward zero puts -0.5 in tile -1, outside the map, and not in tile 0.
int tileNumber(float tiles) {
    if (!(tiles > -FARTHEST_TILE)) // also NaN
        return static_cast<int>(-FARTHEST_TILE);
    return static_cast<int>(std::floor(std::min(tiles, FARTHEST_TILE)));
}

/// A line of tiles, measured from the end that has the smaller coordinate on its longer axis.
struct Line {
    // Works in 64 bits, since the difference of two far tiles may not fit an int. From (5, 1) to
    // (1, 3), dx is -4 and dy is 2: the line is reversed and starts at (1, 3), with length 4,
    // drift 2, forward {1, 0} and sideways {0, -1}.
    Line(Tile from, Tile to) {
        const std::int64_t dx = std::int64_t{to.x} - from.x;
        const std::int64_t dy = std::int64_t{to.y} - from.y;
        const bool steep = std::abs(dy) > std::abs(dx);
        reversed = (steep ? dy : dx) < 0;
        start = reversed ? to : from;
        length = std::abs(steep ? dy : dx);
        drift = std::abs(steep ? dx : dy);
        const int side = ((steep ? dx : dy) > 0) != reversed ? 1 : -1;
        forward = steep ? Tile{0, 1} : Tile{1, 0};
        sideways = steep ? Tile{side, 0} : Tile{0, side};
    }

    /// The tile nearest to the exact line, `steps` from the start.
    [[nodiscard]] Tile nearestAt(std::int64_t steps) const {
        // Adding half the length rounds to the nearest tile. In the line from (1, 3) to (5, 1),
        // two steps give (2 * 2 + 2) / 4 = 1 aside, hence (3, 2). A line of a single tile has
        // length 0 and must not divide.
        const std::int64_t aside = length > 0 ? (steps * drift + length / 2) / length : 0;
        return {static_cast<int>(start.x + forward.x * steps + sideways.x * aside),
                static_cast<int>(start.y + forward.y * steps + sideways.y * aside)};
    }

    Tile start;
    Tile forward;
    Tile sideways;
    std::int64_t length;
    std::int64_t drift;
    bool reversed;
};

} // namespace

// The occupancy and the path finder read `metaGids_` after the move into it, so it must stay
// declared before them.
TileGrid::TileGrid(int width, int height, Size tileSize, std::vector<int> metaGids)
    : mapWidth(width), mapHeight(height), tileSizeInPoints(tileSize),
      halfTileInPoints(tileSize / 2), mapPixelSize{width * tileSize.width, height * tileSize.height},
      metaGids_(std::move(metaGids)), tileOccupancy_(metaGids_.size()), pathFinder_(width, height, metaGids_) {
    assert(std::ssize(metaGids_) == width * height);
}

Tile TileGrid::tileCoordForPosition(Vec2 point) const {
    // On a map 640 points high with tiles of 64, a y of 600 gives 40 / 64 and so row 0, the top
    // row.
    return {tileNumber(point.x / tileSizeInPoints.width),
            tileNumber((mapPixelSize.height - point.y) / tileSizeInPoints.height)};
}

Vec2 TileGrid::positionForTileCoord(Tile tile) const {
    return {tile.x * tileSizeInPoints.width + halfTileInPoints.width,
            mapPixelSize.height - tile.y * tileSizeInPoints.height - halfTileInPoints.height};
}

bool TileGrid::isOutOfMap(Vec2 point) const {
    // Written as a negation so that a NaN coordinate counts as outside.
    return !(point.x >= 0 && point.x < mapPixelSize.width && point.y >= 0 && point.y < mapPixelSize.height);
}

int TileGrid::getTileGIDForPosition(Vec2 point) const {
    return metaGid(tileCoordForPosition(point));
}

MetaFlag TileGrid::getTileMetaFlag(Tile tile) const {
    const int gid = metaGid(tile);
    // GIDs other than wall and barrier count as free.
    return gid == META_WALL || gid == META_BARRIER ? static_cast<MetaFlag>(gid) : META_FREE;
}

void TileGrid::setTileWall(Tile tile) {
    if (isValidTileCoord(tile)) {
        metaGids_[indexOf(tile)] = META_WALL;
        // Any remembered line may cross this tile. An empty memo also sends `canSee` to
        // `lookAndRemember`, which allocates it anew.
        sightMemo_.clear();
    }
}

void TileGrid::setTileWalkable(Tile tile) {
    if (isValidTileCoord(tile)) {
        metaGids_[indexOf(tile)] = META_FREE;
        sightMemo_.clear();
    }
}

void TileGrid::occupyTile(Tile tile) {
    if (isValidTileCoord(tile))
        ++tileOccupancy_[indexOf(tile)];
}

// Must match an earlier `occupyTile` for the same tile, or the count drops below zero.
void TileGrid::leaveTile(Tile tile) {
    if (isValidTileCoord(tile))
        --tileOccupancy_[indexOf(tile)];
}

int TileGrid::getTileOccupiedCount(Tile tile) const {
    return isValidTileCoord(tile) ? tileOccupancy_[indexOf(tile)] : 0;
}

bool TileGrid::blocks(Tile tile, bool passBarrier) const {
    const int gid = metaGid(tile);
    return gid == META_WALL || (gid == META_BARRIER && !passBarrier);
}

bool TileGrid::isFree(Vec2 point, bool canCrossBarrier) const {
    return !blocks(tileCoordForPosition(point), canCrossBarrier);
}

bool TileGrid::stopsLine(Tile tile, bool passBarrier) const {
    return !isValidTileCoord(tile) || blocks(tile, passBarrier);
}

// Refuses the outer ring of the map, then looks at the four neighbours, but just those inside the
// box between `low` and `high`. On a level walk both have the same y, so walls along a corridor do
// not matter.
bool TileGrid::isWalkableOnLine(Tile tile, Tile low, Tile high) const {
    const auto [x, y] = tile;
    if (x <= 0 || y <= 0 || x >= mapWidth - 1 || y >= mapHeight - 1 || blocks(tile, false))
        return false;
    // A robot is as wide as a tile, so a slanted walk also sweeps the tiles beside the line.
    return !(x > low.x && blocks({x - 1, y}, false)) && !(y > low.y && blocks({x, y - 1}, false)) &&
           !(x < high.x && blocks({x + 1, y}, false)) && !(y < high.y && blocks({x, y + 1}, false));
}

// Steps along the longer axis and moves aside when `error` falls below 0. From (0, 0) to (4, 2)
// the error starts at 2 and the tiles tested are (0, 0), (1, 0), (2, 1) and (3, 1). As `Line`
// starts at the same end for both directions, the answer is the same both ways, which the sight
// memo depends on.
bool TileGrid::isLineConnectable(Tile from, Tile to, bool strict) const {
    const Line line(from, to);
    const Tile low{std::min(from.x, to.x), std::min(from.y, to.y)};
    const Tile high{std::max(from.x, to.x), std::max(from.y, to.y)};
    Tile tile = line.start;
    std::int64_t error = line.length / 2;
    for (std::int64_t step = 0; step < line.length; ++step) {
        if (strict ? !isWalkableOnLine(tile, low, high) : stopsLine(tile, true))
            return false;
        tile = tile + line.forward;
        error -= line.drift;
        if (error < 0) {
            tile = tile + line.sideways;
            error += line.length;
        }
    }
    return true;
}

bool TileGrid::lookAndRemember(Tile from, Tile to) const {
    // Tiles outside the map have no index and a tile paired with itself needs no memo, so these
    // are worked out directly.
    if (from == to || !isValidTileCoord(from) || !isValidTileCoord(to))
        return isLineConnectable(from, to, false);
    if (sightMemo_.empty())
        sightMemo_.resize(std::size_t{1} << SIGHT_MEMO_BITS);
    const SightEntry pair = sightPair(from, to);
    SightEntry& entry = sightMemo_[sightSlot(pair)];
    // The lowest bit holds the answer and is masked out of the comparison. A slot that is empty or
    // holds another pair is overwritten.
    if ((entry & ~SightEntry{1}) != pair)
        entry = pair | static_cast<SightEntry>(isLineConnectable(from, to, false));
    return (entry & 1) != 0;
}

Tile TileGrid::getCollidedTilePosition(Tile from, Tile to, bool passBarrier) const {
    if (stopsLine(from, passBarrier))
        return from;
    // The walk goes outward from `from`, so it ends at the map's edge however far away `to` is.
    const Line line(from, to);
    for (std::int64_t step = 1; step < line.length; ++step) {
        // A reversed line starts at `to`, so the steps are counted back from its length. From (5,
        // 1) to (1, 3), step 1 asks for place 3, which is (4, 1), next to `from`.
        const Tile tile = line.nearestAt(line.reversed ? line.length - step : step);
        if (stopsLine(tile, passBarrier))
            return tile;
    }
    // The tile `to` itself is not tested; it is returned whether it blocks or not.
    return to;
}

bool TileGrid::findpath(Tile from, Tile to, std::vector<Tile>& path) {
    // The exchange marks the search as used even when it finds nothing. A second call in the same
    // step returns false and leaves `path` untouched.
    return !std::exchange(pathSearchUsed, true) && pathFinder_.find(from, to, path);
}

} // namespace vq
