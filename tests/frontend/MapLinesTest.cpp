/*
 * Checks where the level map draws its lines and how things fade near the screen's sides.
 * `threeLevels` sets levels 200 apart on one row, each with an upper and a lower joint on both
 * sides, and the tests move single joints to see which lines vanish or change their ends. `pathOf`
 * and `endsOfPiece` wrap the two functions that add lines to a vector.
 */
#include "frontend/map/MapLines.h"

#include "frontend/menu/EdgeFade.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace vq::test {
namespace {

constexpr Vec2 TOP{0, 90};
constexpr Vec2 BOTTOM{0, -90};
constexpr JointPair LEFT_CORNERS{{-80, 45}, {-80, -45}};
constexpr JointPair RIGHT_CORNERS{{80, 45}, {80, -45}};

std::vector<LevelAnchor> threeLevels() {
    return {{{0, 0}, 1, 255, LEFT_CORNERS, RIGHT_CORNERS},
            {{200, 0}, 1, 255, LEFT_CORNERS, RIGHT_CORNERS},
            {{400, 0}, 1, 255, LEFT_CORNERS, RIGHT_CORNERS}};
}

std::vector<MapLine> pathOf(const std::vector<LevelAnchor>& levels, int levelsReached) {
    std::vector<MapLine> lines;
    addPathLines(lines, levels, levelsReached);
    return lines;
}

std::vector<Vec2> endsOfPiece(const std::vector<LevelAnchor>& levels, int level, bool isAbove) {
    // Two blank lines stand in front, so the function has to append to what it is given; they are
    // cut off again before the ends are collected.
    std::vector<MapLine> lines(2);
    addPieceLines(lines, levels, {level, isAbove, 255, {}, {}});
    std::vector<Vec2> ends;
    for (const MapLine& line : std::span(lines).subspan(2))
        ends.push_back(line.to);
    return ends;
}

TEST(MapLines, ThePathReachesTheFirstLevelNotYetWon) {
    std::vector<LevelAnchor> levels = threeLevels();
    // Each gap between two levels takes two lines, upper and lower. One level reached gives one
    // gap; three reached would lead to a fourth level, so the path stops at the last one with two
    // gaps and four lines.
    EXPECT_EQ(pathOf(levels, 0).size(), 0u);
    EXPECT_EQ(pathOf(levels, 1).size(), 2u);
    EXPECT_EQ(pathOf(levels, 3).size(), 4u);

    // Both joints on one side now coincide, but the other side still has two corners, so two lines
    // remain. Only when the next level's joints coincide as well does the pair become one line.
    levels[0].right = {TOP, TOP};
    EXPECT_EQ(pathOf(levels, 1).size(), 2u);
    levels[1] = {{200, 0}, 2, 100, {BOTTOM, BOTTOM}, RIGHT_CORNERS};
    const std::vector<MapLine> single = pathOf(levels, 1);
    ASSERT_EQ(single.size(), 1u);
    // The joint's offset grows with the level's scale: 0 + 2 * -90 = -180.
    EXPECT_EQ(single[0].to, (Vec2{200, -180}));
    EXPECT_EQ(single[0].opacity, 100);
}

TEST(MapLines, APieceIsTiedByAtMostThreeLinesToJointsThatItCanReach) {
    std::vector<LevelAnchor> levels = threeLevels();
    // Levels count from 1 here, so 2 is the one at x 200. The piece reaches the facing corners of
    // both neighbours (0 + 80 and 400 - 80) and its own right corner (200 + 80); its own left
    // corner at 120 would be a fourth line and is dropped.
    EXPECT_THAT(endsOfPiece(levels, 2, true), ElementsAre(Vec2{80, 45}, Vec2{320, 45}, Vec2{280, 45}));
    EXPECT_THAT(endsOfPiece(levels, 1, false), ElementsAre(Vec2{120, -45}, Vec2{-80, -45}, Vec2{80, -45}));

    levels[1].right = {BOTTOM, BOTTOM};
    // The right joint now lies at the bottom, out of reach from above, so the left corner at 120
    // takes the third place. Level 3 loses its neighbour's joint in the same way and has no level
    // after it, which leaves its own two corners.
    EXPECT_THAT(endsOfPiece(levels, 2, true), ElementsAre(Vec2{80, 45}, Vec2{320, 45}, Vec2{120, 45}));
    EXPECT_THAT(endsOfPiece(levels, 3, true), ElementsAre(Vec2{320, 45}, Vec2{480, 45}));

    // Both upper joints are now the same point, which gets one line and not two.
    levels[2].left.upper = levels[2].right.upper = TOP;
    EXPECT_THAT(endsOfPiece(levels, 3, true), ElementsAre(Vec2{400, 90}));
}

TEST(EdgeFade, FallsToNothingTowardsEitherSide) {
    const struct {
        float inward;
        bool wide;
        int opacity;
    } cases[] = {{-50, false, 0}, {125, false, 127}, {250, false, 255},
                 {100, true, 0},  {245, true, 127},  {370, true, 255}};
    // Full opacity comes 250 units in from the side, so 125 gives half of 255, cut down to 127. On
    // a wide screen the fade starts 120 further in: 245 - 120 is 125 again. Both sides must mirror
    // each other.
    for (const auto& [inward, wide, opacity] : cases) {
        EXPECT_EQ(edgeOpacity(inward, 1560, wide), opacity) << inward;
        EXPECT_EQ(edgeOpacity(1560 - inward, 1560, wide), opacity) << inward;
    }
}

} // namespace
} // namespace vq::test
