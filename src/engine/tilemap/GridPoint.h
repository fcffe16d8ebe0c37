#pragma once

#include <compare>

namespace engine {

/// A cell of a grid, or a step between two. Cells are ordered by x, then by y.
struct GridPoint {
    int x = 0;
    int y = 0;

    constexpr GridPoint operator+(GridPoint step) const { return {x + step.x, y + step.y}; }
    constexpr auto operator<=>(const GridPoint&) const = default;
};

} // namespace engine
