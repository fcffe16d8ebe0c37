/*
 * Finds a shortest path by A* over jump points instead of single cells. The search takes the most
 * promising cell from a heap, chooses the directions worth following, jumps along each until a
 * turn may be needed, and records the cell reached with its cost and parent. Once the goal comes
 * out, the parents are followed back to list the turns. Cells are indices into a grid with a
 * border, so a step is a plain addition. Searches share visits_ and open_, so one object can run
 * only one at a time.
 */
#include "engine/tilemap/PathFinder.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <numbers>

namespace engine {

namespace {

/// A cell enters the open list at most once from each direction.
constexpr std::size_t DIRECTION_COUNT = 8;

/// Ties go by cell, so that the route does not depend on how the standard library keeps a heap.
constexpr auto IS_WORSE = [](const auto& a, const auto& b) {
    // A standard heap keeps its greatest element on top, so ordering by worse brings out the
    // lowest estimate first, then the lowest cell.
    return a.estimate != b.estimate ? a.estimate > b.estimate : a.cell > b.cell;
};

int sign(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

PathFinder::PathFinder(int width, int height, std::span<const int> blocked)
    : width_(width), height_(height), stride_(width + 2), free_(static_cast<std::size_t>(stride_) * (height + 2)),
      visits_(free_.size()) {
    assert(blocked.size() == static_cast<std::size_t>(width) * height);
    // Fills the inner cells only; the border keeps its initial 0, which means blocked. With a
    // width of 3 the stride is 5, and cell (0, 0) has the index 6.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            free_[cellOf({x, y})] = blocked[x + y * width] == 0;
    open_.reserve(blocked.size() * DIRECTION_COUNT);
}

bool PathFinder::find(GridPoint start, GridPoint goal, std::vector<GridPoint>& turns) {
    if (!isWalkable(start) || !isWalkable(goal))
        return false;

    // Makes all earlier visits stale without clearing them. The first search is number 1, so
    // untouched visits, which hold 0, are stale as well.
    ++search_;
    goal_ = cellOf(goal);
    open_.clear();
    reach(cellOf(start), NO_CELL, 0);
    while (!open_.empty()) {
        std::ranges::pop_heap(open_, IS_WORSE);
        const int cell = open_.back().cell;
        open_.pop_back();
        // Tested on leaving the heap, not on being reached, because a shorter way to the goal may
        // still be waiting there.
        if (cell == goal_) {
            appendTurns(turns);
            return true;
        }
        // A cell reached again more cheaply is in the heap twice. The cheaper entry comes out
        // first, and the other is dropped here.
        if (!visits_[cell].closed) {
            visits_[cell].closed = true;
            expand(cell);
        }
    }
    return false;
}

bool PathFinder::isWalkable(GridPoint point) const {
    // The bounds must come first: with a width of 3, the point (5, 0) would get the index of (0,
    // 1).
    return point.x >= 0 && point.x < width_ && point.y >= 0 && point.y < height_ && free_[cellOf(point)];
}

GridPoint PathFinder::heading(int from, int to) const {
    const GridPoint a = pointOf(from);
    const GridPoint b = pointOf(to);
    return {sign(b.x - a.x), sign(b.y - a.y)};
}

/// The length of the shortest path on an empty grid.
double PathFinder::distance(int from, int to) const {
    const GridPoint a = pointOf(from);
    const GridPoint b = pointOf(to);
    const int across = std::abs(b.x - a.x);
    const int down = std::abs(b.y - a.y);
    // 5 across and 2 down make 2 diagonal and 3 straight steps, about 5.83. For a single jump,
    // which never bends, this is its exact length.
    return std::max(across, down) + (std::numbers::sqrt2 - 1) * std::min(across, down);
}

/// Whether a wall beside a straight run ends at `cell`: only there can a shortest path leave the run.
bool PathFinder::opensAside(int cell, int step, int side) const {
    return free_[cell + side] && !free_[cell + side - step];
}

int PathFinder::jumpStraight(int cell, int step, int side) const {
    // Steps before testing, so that the cell a jump starts from cannot end it.
    for (cell += step; free_[cell]; cell += step)
        if (cell == goal_ || opensAside(cell, step, side) || opensAside(cell, step, -side))
            return cell;
    return NO_CELL;
}

int PathFinder::jumpDiagonally(int cell, int across, int down) const {
    while (free_[cell + across] && free_[cell + down] && free_[cell + across + down]) {
        cell += across + down;
        // A straight jump that finds something from here makes this cell a possible turn, so the
        // diagonal run has to stop and let it be expanded.
        if (cell == goal_ || jumpStraight(cell, across, down) != NO_CELL || jumpStraight(cell, down, across) != NO_CELL)
            return cell;
    }
    return NO_CELL;
}

/// Explores only the directions that no equally short path round `cell` covers.
void PathFinder::expand(int cell) {
    const int parent = visits_[cell].parent;
    if (parent == NO_CELL) {
        for (const GridPoint direction :
             {GridPoint{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}})
            explore(cell, direction);
        return;
    }

    const GridPoint ahead = heading(parent, cell);
    explore(cell, ahead);
    if (ahead.x != 0 && ahead.y != 0) {
        explore(cell, {ahead.x, 0});
        explore(cell, {0, ahead.y});
        return;
    }
    // Swapping x and y gives the two perpendicular directions: heading (1, 0) has the sides (0, 1)
    // and (0, -1).
    for (const GridPoint side : {GridPoint{ahead.y, ahead.x}, {-ahead.y, -ahead.x}}) {
        if (opensAside(cell, ahead.x + ahead.y * stride_, side.x + side.y * stride_)) {
            explore(cell, side);
            explore(cell, {ahead.x + side.x, ahead.y + side.y});
        }
    }
}

void PathFinder::explore(int cell, GridPoint direction) {
    const int across = direction.x;
    const int down = direction.y * stride_;
    const int next = across != 0 && down != 0 ? jumpDiagonally(cell, across, down)
                                              : jumpStraight(cell, across + down, across != 0 ? stride_ : 1);
    if (next != NO_CELL)
        reach(next, cell, visits_[cell].cost + distance(cell, next));
}

void PathFinder::reach(int cell, int parent, double cost) {
    Visit& visit = visits_[cell];
    // Cost and closed mean something only if the visit belongs to this search. Equal costs keep
    // the parent found first.
    if (visit.search == search_ && (visit.closed || visit.cost <= cost))
        return;
    visit = {cost, parent, search_};
    open_.push_back({cost + distance(cell, goal_), cell});
    std::ranges::push_heap(open_, IS_WORSE);
}

void PathFinder::appendTurns(std::vector<GridPoint>& turns) const {
    // An index, since push_back may move the elements. Only what is added after it gets reversed.
    const auto before = static_cast<std::ptrdiff_t>(turns.size());
    // Starts as (0, 0), which no heading equals, so the goal is kept. Going from (0, 0) through
    // (2, 2) and (4, 2) to (5, 2) leaves (2, 2) and (5, 2).
    GridPoint leaving;
    for (int cell = goal_; visits_[cell].parent != NO_CELL; cell = visits_[cell].parent) {
        const GridPoint arriving = heading(visits_[cell].parent, cell);
        if (arriving != leaving)
            turns.push_back(pointOf(cell));
        leaving = arriving;
    }
    std::reverse(turns.begin() + before, turns.end());
}

} // namespace engine
