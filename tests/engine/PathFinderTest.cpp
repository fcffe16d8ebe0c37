/*
 * Checks the path finder against a plain Dijkstra search on the same random grids. The search
 * gives the shortest distance to each cell, and the turning points that the finder returns are
 * walked cell by cell to see that the route is legal and just as long. A second test pins down
 * what is appended to the caller's list.
 */
#include "engine/tilemap/PathFinder.h"

#include <gmock/gmock.h>

#include <cmath>
#include <queue>
#include <random>

namespace engine {
namespace {

struct Grid {
    int width;
    int height;
    std::vector<int> blocked;

    [[nodiscard]] bool isFree(int x, int y) const {
        return x >= 0 && x < width && y >= 0 && y < height && !blocked[x + y * width];
    }
    // A diagonal step needs both cells beside it free, so a route cannot cut a corner. For a
    // straight step, one of the three checks falls on `from` itself.
    [[nodiscard]] bool canStep(GridPoint from, int dx, int dy) const {
        return isFree(from.x + dx, from.y + dy) && isFree(from.x + dx, from.y) && isFree(from.x, from.y + dy);
    }
};

/// The distance to every cell; infinite where there is no way.
std::vector<double> dijkstra(const Grid& grid, GridPoint start) {
    std::vector<double> distances(grid.blocked.size(), INFINITY);
    // The queue yields its largest entry first, so distances go in negated to get the nearest
    // cell.
    std::priority_queue<std::tuple<double, int, int>> open;
    if (grid.isFree(start.x, start.y))
        open.emplace(0, start.x, start.y);
    while (!open.empty()) {
        const auto [negated, x, y] = open.top();
        open.pop();
        // A cell may be queued several times; the first entry popped is the shortest and the later
        // ones are dropped here.
        if (std::isfinite(distances[x + y * grid.width]))
            continue;
        distances[x + y * grid.width] = -negated;
        for (const int dy : {-1, 0, 1})
            for (const int dx : {-1, 0, 1})
                if (grid.canStep({x, y}, dx, dy))
                    open.emplace(negated - std::hypot(dx, dy), x + dx, y + dy);
    }
    return distances;
}

/// The length of the route; NaN when a leg is not a legal straight or diagonal run.
double walk(const Grid& grid, GridPoint at, const std::vector<GridPoint>& turns) {
    double length = 0;
    for (const GridPoint turn : turns) {
        const int dx = std::clamp(turn.x - at.x, -1, 1);
        const int dy = std::clamp(turn.y - at.y, -1, 1);
        // A turn that is off the line is never met: from (0, 0) towards (2, 1) the steps go to (1,
        // 1), (2, 2) and on until a wall or the edge ends the walk with NaN.
        for (; at != turn; at = {at.x + dx, at.y + dy}) {
            if (!grid.canStep(at, dx, dy))
                return NAN;
            length += std::hypot(dx, dy);
        }
    }
    return length;
}

TEST(PathFinder, AgreesWithDijkstraOnRandomGrids) {
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int round = 0; round < 400; ++round) {
        Grid grid{1 + below(28), 1 + below(28)};
        // From 0 to 49 percent of the cells are blocked. The start may be one of them, and then no
        // goal can be reached, not even the start itself.
        for (int cell = 0; cell < grid.width * grid.height; ++cell)
            grid.blocked.push_back(below(100) < round % 50);
        PathFinder finder(grid.width, grid.height, grid.blocked);
        const GridPoint start{below(grid.width), below(grid.height)};
        const std::vector<double> shortest = dijkstra(grid, start);

        for (int cell = 0; cell < grid.width * grid.height; ++cell) {
            const GridPoint goal{cell % grid.width, cell / grid.width};
            std::vector<GridPoint> turns;
            ASSERT_EQ(finder.find(start, goal, turns), std::isfinite(shortest[cell])) << round << ", " << cell;
            if (std::isfinite(shortest[cell])) {
                ASSERT_NEAR(walk(grid, start, turns), shortest[cell], 1e-9) << round << ", " << cell;
                ASSERT_EQ(turns.empty() ? start : turns.back(), goal);
            }
        }
    }
}

TEST(PathFinder, AppendsOnlyTurningPointsAndLeavesTheListAloneOnFailure) {
    const std::vector blocked{0, 1, 0, 1, 0, //
                              0, 0, 0, 0, 0};
    PathFinder finder(5, 2, blocked);
    std::vector<GridPoint> turns{{9, 9}};
    // The way runs along the lower row to (4, 1) and then up, because the diagonal from (3, 1)
    // would pass the blocked (3, 0).
    EXPECT_TRUE(finder.find({0, 1}, {4, 0}, turns));
    EXPECT_TRUE(finder.find({2, 0}, {2, 0}, turns));
    EXPECT_FALSE(finder.find({1, 0}, {1, 0}, turns));
    EXPECT_FALSE(finder.find({-1, 1}, {0, 1}, turns));
    EXPECT_FALSE(finder.find({0, 1}, {0, 2}, turns));
    EXPECT_THAT(turns, testing::ElementsAre(GridPoint{9, 9}, GridPoint{4, 1}, GridPoint{4, 0}));
}

} // namespace
} // namespace engine
