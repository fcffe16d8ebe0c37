/*
 * Builds small grids from rows of text and checks what they answer about coordinates, sight,
 * walking, shots, occupation and path search. The helper turns marks into tile metadata, top row
 * first, so a drawn map reads with x to the right and y downwards. Later tile changes bear on
 * sight, which keeps earlier answers, but not on path search, which goes by the map as loaded and
 * works once until pathSearchUsed is cleared.
 */
#include "battle/map/TileGrid.h"

#include <gmock/gmock.h>

#include <climits>

using namespace engine;
using testing::ElementsAre;

namespace vq {
namespace {

/// '#' is a wall and '~' a barrier.
TileGrid gridOf(const std::vector<std::string>& rows) {
    std::vector<int> gids;
    for (const std::string& row : rows)
        for (const char mark : row)
            gids.push_back(mark == '#' ? META_WALL : mark == '~' ? META_BARRIER : META_FREE);
    // The width comes from the first row, so there has to be at least one row, and all must be
    // equally long for tile (x, y) to sit at y * width + x.
    return {static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {64, 64}, gids};
}

TEST(TileGrid, CountsRowsFromTheTop) {
    const TileGrid grid = gridOf(std::vector<std::string>(10, "..."));
    // Positions run upwards and tiles downwards on a map 640 high: (640 - 40) / 64 gives row 9,
    // and 100 / 64 gives column 1.
    EXPECT_EQ(grid.tileCoordForPosition({100, 40}), (Tile{1, 9}));
    EXPECT_EQ(grid.positionForTileCoord({1, 9}), (Vec2{96, 32}));
    // Coordinates round down, not towards zero: -1 / 64 has to give -1, or a point just outside
    // would land in column 0.
    EXPECT_EQ(grid.tileCoordForPosition({-1, 641}), (Tile{-1, -1}));
    EXPECT_FALSE(grid.isOutOfMap({0, 0}));
    EXPECT_TRUE(grid.isOutOfMap({192, 0}));
}

TEST(TileGrid, LinesOfSightAndOfWalking) {
    const TileGrid grid = gridOf({"........", //
                                  "....#...", //
                                  "........", //
                                  ".#.~....", //
                                  "..#.....", //
                                  "........", //
                                  "........"});
    const struct {
        const char* what;
        Tile from, to;
        bool sight, walk;
    } cases[] = {
        {"one tile, though a wall", {4, 1}, {4, 1}, true, true},
        {"sight does not test the right end", {1, 1}, {4, 1}, true, false},
        {"but it tests the left", {4, 1}, {6, 1}, false, false},
        {"between walls", {1, 2}, {6, 2}, true, true},
        {"over a barrier", {2, 3}, {6, 3}, true, false},
        {"through a corner that two walls share", {1, 4}, {3, 2}, true, false},
        {"along the border", {1, 0}, {6, 0}, true, false},
        {"steeply through a wall", {2, 2}, {2, 5}, false, false},
        {"from outside", {-1, 2}, {3, 2}, false, false},
    };
    for (const auto& [what, from, to, sight, walk] : cases) {
        SCOPED_TRACE(what);
        // Asking from both ends shows that the untested right end of a sight line is chosen by x
        // and not by the order of the arguments.
        for (const auto& [a, b] : {std::pair{from, to}, {to, from}}) {
            EXPECT_EQ(grid.isLineConnectable(a, b, false), sight);
            EXPECT_EQ(grid.isLineConnectable(a, b, true), walk);
        }
    }
}

TEST(TileGrid, RemembersLinesOfSightUntilATileChanges) {
    // More pairs than are kept at once, so that later ones take the places of earlier ones.
    std::vector<std::string> rows(24, std::string(40, '.'));
    for (int i = 0; i < 60; ++i)
        rows[(i * 7) % 24][(i * 13) % 40] = '#';
    rows[5] = std::string(40, '.');
    TileGrid grid = gridOf(rows);
    const auto agree = [&] {
        for (int a = 0; a < 40 * 24; a += 3)
            for (int b = 0; b < 40 * 24; b += 5) {
                const Tile from{a % 40, a / 40};
                const Tile to{b % 40, b / 40};
                const bool sees = grid.isLineConnectable(from, to, false);
                if (grid.canSee(from, to) != sees ||
                    grid.canSeeNumbered(grid.numbered(from), grid.numbered(to)) != sees)
                    return ::testing::AssertionFailure() << from.x << ',' << from.y << " to " << to.x << ',' << to.y;
            }
        return ::testing::AssertionSuccess();
    };
    EXPECT_TRUE(agree());
    EXPECT_TRUE(agree()) << "asked again";
    EXPECT_TRUE(grid.canSee({0, 5}, {39, 5}));
    // The open answer has just been asked for, so a kept copy would now be wrong unless the change
    // discards it.
    grid.setTileWall({20, 5});
    EXPECT_FALSE(grid.canSee({0, 5}, {39, 5}));
    grid.setTileWalkable({20, 5});
    EXPECT_TRUE(grid.canSee({39, 5}, {0, 5}));
    EXPECT_FALSE(grid.canSee({-1, 5}, {39, 5}));
    EXPECT_FALSE(grid.canSeeNumbered(grid.numbered({-1, 5}), grid.numbered({39, 5})));
    EXPECT_EQ(grid.numbered({40, 5}).number, TileGrid::OFF_MAP);
    EXPECT_TRUE(agree());
}

TEST(TileGrid, AShotStopsAtTheFirstBlockFromItsOwnEnd) {
    const TileGrid row = gridOf({".#.~.#."});
    EXPECT_EQ(row.getCollidedTilePosition({0, 0}, {6, 0}, true), (Tile{1, 0}));
    EXPECT_EQ(row.getCollidedTilePosition({6, 0}, {0, 0}, true), (Tile{5, 0}));
    // With true a shot flies over the barrier at 3 and, meeting no block, yields its target; with
    // false it stops at the barrier.
    EXPECT_EQ(row.getCollidedTilePosition({2, 0}, {4, 0}, true), (Tile{4, 0}));
    EXPECT_EQ(row.getCollidedTilePosition({2, 0}, {4, 0}, false), (Tile{3, 0}));

    // Halfway between two rows, a shot takes the second and sight the first.
    const TileGrid slant = gridOf({"...", ".#."});
    EXPECT_EQ(slant.getCollidedTilePosition({0, 0}, {2, 1}, true), (Tile{1, 1}));
    EXPECT_EQ(slant.getCollidedTilePosition({2, 1}, {0, 0}, true), (Tile{1, 1}));
    EXPECT_TRUE(slant.isLineConnectable({0, 0}, {2, 1}, false));
}

TEST(TileGrid, NothingFarOutsideIsWalkedToOrIndexed) {
    TileGrid grid = gridOf({"...", "...", "..."});
    // The walk goes through {0, 0} and ends at the first tile off the map instead of taking some
    // two thousand million steps.
    EXPECT_EQ(grid.getCollidedTilePosition({1, 1}, {INT_MIN, INT_MIN}, true), (Tile{-1, -1}));
    EXPECT_FALSE(grid.isLineConnectable({1, 1}, {INT_MAX, INT_MIN}, false));
    for (const float far : {1e30f, -INFINITY, NAN}) {
        const Tile tile = grid.tileCoordForPosition({far, far});
        EXPECT_TRUE(grid.isOutOfMap({far, far}));
        EXPECT_FALSE(grid.isValidTileCoord(grid.getCollidedTilePosition({1, 1}, tile, true)));
    }
    // These would wrap round to a neighbouring row.
    grid.occupyTile({3, 0});
    grid.leaveTile({-1, 2});
    grid.leaveTile(NO_TILE);
    grid.setTileWall({3, 0});
    // In a map 3 wide, {3, 0} has the index 3 of {0, 1}, and {-1, 2} has the index 2 * 3 - 1 = 5
    // of {2, 1}.
    EXPECT_EQ(grid.getTileOccupiedCount({0, 1}), 0);
    EXPECT_EQ(grid.getTileOccupiedCount({2, 1}), 0);
    EXPECT_EQ(grid.getTileMetaFlag({0, 1}), META_FREE);
}

TEST(TileGrid, SearchesOnePathAStepOnTheMapAsLoaded) {
    TileGrid grid = gridOf({"......~"});
    grid.setTileWall({3, 0});
    std::vector<Tile> path;
    EXPECT_FALSE(grid.findpath({1, 0}, {6, 0}, path));
    // This goal can be reached, but the failed search for the barrier has already used up the one
    // that is allowed.
    EXPECT_FALSE(grid.findpath({1, 0}, {5, 0}, path));
    grid.pathSearchUsed = false;
    // The wall set at {3, 0} after loading does not stop the search, and the straight run yields
    // just its last tile.
    EXPECT_TRUE(grid.findpath({1, 0}, {5, 0}, path));
    EXPECT_THAT(path, ElementsAre(Tile{5, 0}));
}

} // namespace
} // namespace vq
