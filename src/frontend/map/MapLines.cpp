/*
 * Turns the anchors of one frame into line segments: first the path between neighbouring levels,
 * then the ties of each lore piece. Both functions only append, so the caller clears the list, and
 * each line takes the lower opacity of its two ends.
 */
#include "frontend/map/MapLines.h"

using namespace engine;

namespace vq {
namespace {

constexpr std::size_t MOST_PIECE_LINES = 3;

Vec2 endAt(const LevelAnchor& level, Vec2 joint) {
    // A joint is an offset from the button's centre, so it grows and shrinks with the button.
    return level.position + joint * level.scale;
}

} // namespace

void addPathLines(std::vector<MapLine>& lines, std::span<const LevelAnchor> levels, int levelsReached) {
    // With 2 levels reached out of 5, the pairs 0-1 and 1-2 are joined; with all 5 reached, the
    // second test ends the loop at 3-4.
    for (int i = 0; i < levelsReached && i + 1 < std::ssize(levels); ++i) {
        const LevelAnchor& from = levels[i];
        const LevelAnchor& to = levels[i + 1];
        const std::uint8_t opacity = std::min(from.opacity, to.opacity);
        lines.push_back({endAt(from, from.right.upper), endAt(to, to.left.upper), opacity});
        // One line is enough only where both facing sides have a single joint.
        if (!from.right.isSingle() || !to.left.isSingle())
            lines.push_back({endAt(from, from.right.lower), endAt(to, to.left.lower), opacity});
    }
}

void addPieceLines(std::vector<MapLine>& lines, std::span<const LevelAnchor> levels, const PieceAnchor& piece) {
    const std::size_t before = lines.size();
    const auto tie = [&](Vec2 end, const LevelAnchor& level, Vec2 joint) {
        lines.push_back({end, endAt(level, joint), std::min(piece.opacity, level.opacity)});
    };
    const auto facesPiece = [&](Vec2 joint) { return piece.isAbove ? joint.y > 0 : joint.y < 0; };
    // A line to the far tip would cross the button.
    const auto tieToNeighbour = [&](Vec2 end, const LevelAnchor& level, const JointPair& side) {
        if (const Vec2 joint = side.towards(piece.isAbove); joint.x != 0 || facesPiece(joint))
            tie(end, level, joint);
    };

    const int index = piece.level - 1;
    if (index > 0)
        tieToNeighbour(piece.leftEnd, levels[index - 1], levels[index - 1].right);
    if (index + 1 < std::ssize(levels))
        tieToNeighbour(piece.rightEnd, levels[index + 1], levels[index + 1].left);

    const LevelAnchor& own = levels[index];
    const Vec2 left = own.left.towards(piece.isAbove);
    const Vec2 right = own.right.towards(piece.isAbove);
    // Both sides offer the same point here, so a second line would only run to it again.
    if (left == right) {
        tie(piece.leftEnd, own, left);
        return;
    }
    // The left tie gives way when the others fill the limit: two neighbours and a right tie make
    // 3, so it is dropped. At the first level one neighbour and a right tie make 2, and it is
    // drawn.
    const std::size_t withoutLeft = lines.size() - before + (facesPiece(right) ? 1 : 0);
    if (facesPiece(left) && withoutLeft < MOST_PIECE_LINES)
        tie(piece.leftEnd, own, left);
    if (facesPiece(right))
        tie(piece.rightEnd, own, right);
}

} // namespace vq
