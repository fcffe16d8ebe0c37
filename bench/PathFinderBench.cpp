// Corner-to-corner searches of three mazes.

#include "AllocationCounter.h"
#include "engine/tilemap/PathFinder.h"

#include <benchmark/benchmark.h>

#include <random>

namespace vq::bench {
namespace {

using engine::GridPoint;

constexpr int SIDE = 128;
// Carving starts at 0 and moves by two, so only even coordinates are sure to be open: 126 is
// reached, while row and column 127 stay wall.
constexpr GridPoint FAR_CORNER{SIDE - 2, SIDE - 2};

/// Corridors one cell wide, with exactly one way between any two cells.
std::vector<int> carveMaze(unsigned seed) {
    std::vector<int> blocked(SIDE * SIDE, 1);
    std::mt19937 random(seed);
    std::vector<GridPoint> trail{{0, 0}};
    blocked[0] = 0;
    // A depth-first walk with its own stack: the trail holds the way back to the start, and the
    // maze is done when it is empty.
    while (!trail.empty()) {
        // Copied, because growing the trail below may move its elements.
        const auto [x, y] = trail.back();
        std::vector<GridPoint> unvisited;
        for (const GridPoint next : {GridPoint{x + 2, y}, {x - 2, y}, {x, y + 2}, {x, y - 2}})
            if (next.x >= 0 && next.x < SIDE && next.y >= 0 && next.y < SIDE && blocked[next.x + next.y * SIDE])
                unvisited.push_back(next);
        if (unvisited.empty()) {
            // A dead end: step back to the last cell that may still have a neighbour to open.
            trail.pop_back();
            continue;
        }
        const GridPoint next = trail.emplace_back(unvisited[random() % unvisited.size()]);
        // Opens the new cell and the wall between: from (2, 4) to (4, 4) that is (4, 4) and (3,
        // 4). As only closed cells are entered, no loop arises.
        blocked[next.x + next.y * SIDE] = blocked[(x + next.x) / 2 + (y + next.y) / 2 * SIDE] = 0;
    }
    return blocked;
}

void pathAcrossMaze(benchmark::State& state) {
    engine::PathFinder finder(SIDE, SIDE, carveMaze(static_cast<unsigned>(state.range(0))));
    std::vector<GridPoint> turns;
    // This uncounted search also lets the vector grow beforehand; `clear` keeps that capacity.
    if (!finder.find({0, 0}, FAR_CORNER, turns))
        state.SkipWithError("the maze has no way through");

    std::size_t allocations = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const std::size_t before = allocationCount();
        turns.clear();
        finder.find({0, 0}, FAR_CORNER, turns);
        allocations += allocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["turns"] = static_cast<double>(turns.size());
}
BENCHMARK(pathAcrossMaze)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vq::bench
