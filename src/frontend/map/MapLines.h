#pragma once

/// Which lines join the levels of the map, and tie the lore pieces to them.

#include "frontend/map/Joints.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vq {

/// A level's button as it stands in this frame.
struct LevelAnchor {
    engine::Vec2 position;
    float scale = 1;
    std::uint8_t opacity = 255;
    JointPair left;
    JointPair right;
};

/// A lore piece as it stands in this frame. Its two ends are points of the map.
struct PieceAnchor {
    int level = 1; ///< From 1.
    bool isAbove = false;
    std::uint8_t opacity = 255;
    engine::Vec2 leftEnd;
    engine::Vec2 rightEnd;
};

struct MapLine {
    engine::Vec2 from;
    engine::Vec2 to;
    /// That of the fainter end.
    std::uint8_t opacity = 255;
};

/// Appends one or two lines for each pair of neighbours, as far as the first level that is not yet won.
void addPathLines(std::vector<MapLine>& lines, std::span<const LevelAnchor> levels, int levelsReached);

/// Appends up to three lines, to the piece's own level (which must be among `levels`) and that level's neighbours.
void addPieceLines(std::vector<MapLine>& lines, std::span<const LevelAnchor> levels, const PieceAnchor& piece);

} // namespace vq
