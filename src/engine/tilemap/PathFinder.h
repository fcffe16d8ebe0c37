#pragma once

#include "engine/tilemap/GridPoint.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Shortest paths on a fixed grid, by jump point search. Steps go in eight directions, and a diagonal one never cuts
/// the corner of a blocked cell. A search allocates nothing but what `turns` may need.
class PathFinder {
public:
    PathFinder() = default;
    /// Takes a copy of `blocked`, in which cell (x, y) has the index x + y * width and is free when 0.
    PathFinder(int width, int height, std::span<const int> blocked);

    /// Appends the path's turning points, without the start and with the goal last; nothing when the two are one cell.
    /// False, with `turns` untouched, when either end is blocked or outside the grid or no path joins them.
    bool find(GridPoint start, GridPoint goal, std::vector<GridPoint>& turns);

private:
    static constexpr int NO_CELL = -1;

    struct Visit {
        double cost = 0;
        int parent = NO_CELL;
        std::uint64_t search = 0; ///< The rest counts only in this search.
        bool closed = false;
    };

    struct Candidate {
        double estimate = 0;
        int cell = 0;
    };

    [[nodiscard]] bool isWalkable(GridPoint point) const;
    [[nodiscard]] int cellOf(GridPoint point) const { return point.x + 1 + (point.y + 1) * stride_; }
    [[nodiscard]] GridPoint pointOf(int cell) const { return {cell % stride_ - 1, cell / stride_ - 1}; }
    [[nodiscard]] GridPoint heading(int from, int to) const;
    [[nodiscard]] double distance(int from, int to) const;

    [[nodiscard]] bool opensAside(int cell, int step, int side) const;
    [[nodiscard]] int jumpStraight(int cell, int step, int side) const;
    [[nodiscard]] int jumpDiagonally(int cell, int across, int down) const;
    void expand(int cell);
    void explore(int cell, GridPoint direction);
    void reach(int cell, int parent, double cost);
    void appendTurns(std::vector<GridPoint>& turns) const;

    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    std::vector<std::uint8_t> free_; ///< Has a blocked border, which spares the jumps all bounds checks.
    std::vector<Visit> visits_;
    std::vector<Candidate> open_;
    std::uint64_t search_ = 0;
    int goal_ = NO_CELL;
};

} // namespace engine
