/*
 * Puts one circle, one edge and one box under the same turned and shifted pose and checks their
 * bounds, point tests, ray casts and thick segment tests against numbers worked out by hand. The
 * shapes are defined in local coordinates while points, rays and segments are in the world, so a
 * shape that ignored the pose would fail.
 */
#include "battle/collision/CircleShape.h"
#include "battle/collision/EdgeShape.h"
#include "battle/collision/PolygonShape.h"

#include <gtest/gtest.h>

using namespace engine;

namespace vq {
namespace {

/// At (100, 0), a quarter turn counter-clockwise.
constexpr Pose POSE{{100, 0}, {0, 1}};

// In the world: a circle about (100, 5), an edge from (100, -10) to (100, 10), a box from (90, -20) to (110, 20).
const CircleShape circle({5, 0}, 10);
// The pose takes a local (x, y) to (100 - y, x), so the end (-10, 0) comes to (100, -10).
const EdgeShape edge({-10, 0}, {10, 0});
const PolygonShape box(std::array<Vec2, 4>{{{-20, -10}, {20, -10}, {20, 10}, {-20, 10}}});

TEST(Shape, BoxesAndPointsFollowThePose) {
    EXPECT_EQ(circle.computeAABB(POSE), (AABB2D{90, -5, 110, 15}));
    EXPECT_EQ(edge.computeAABB(POSE), (AABB2D{100, -10, 100, 10}));
    EXPECT_EQ(box.computeAABB(POSE), (AABB2D{90, -20, 110, 20}));

    EXPECT_TRUE(circle.containsPoint(POSE, {100, 15}));
    EXPECT_FALSE(circle.containsPoint(POSE, {100, -6}));
    // A point 3 units beside the edge still counts as on it, but one a single unit past its end
    // does not.
    EXPECT_TRUE(edge.containsPoint(POSE, {103, 9}));
    EXPECT_FALSE(edge.containsPoint(POSE, {100, 11}));
    EXPECT_TRUE(box.containsPoint(POSE, {109, 19}));
    // This point would be inside if the box were shifted but not turned, as it would then reach
    // from x = 80 to 120.
    EXPECT_FALSE(box.containsPoint(POSE, {119, 9}));
    EXPECT_TRUE(PolygonShape().containsPoint(POSE, {1e6, 1e6}));
}

TEST(Shape, RaysReportWhereAndHowTheyMeetIt) {
    using enum RayCastResult;
    struct Case {
        const char* name;
        const Shape& shape;
        RayCastInput2D ray;
        RayCastResult result;
        RayCastOutput2D hit;
    };
    // The first ray meets the circle at x = 90, so its fraction is 90 / 200 = 0.45, and a limit of
    // 0.4 stops it short. The ray past the corner is at (90, 25) where the box begins, above its
    // top at 20, although the bounds of the two overlap.
    const Case cases[] = {
        {"circle", circle, {{0, 5}, {200, 5}}, HIT, {{-1, 0}, 0.45f}},
        {"circle, cut short", circle, {{0, 5}, {200, 5}, 0.4f}, MISS},
        {"circle, behind", circle, {{120, 5}, {200, 5}}, MISS},
        {"circle, no length", circle, {{0, 5}, {0, 5}}, MISS},
        {"circle, from inside", circle, {{100, 0}, {200, 0}}, STARTS_INSIDE},
        {"edge", edge, {{0, 0}, {200, 0}}, HIT, {{-1, 0}, 0.5f}},
        {"edge, past its end", edge, {{0, 11}, {200, 11}}, MISS},
        {"edge, parallel", edge, {{99, -50}, {99, 50}}, MISS},
        {"box", box, {{100, 100}, {100, 0}}, HIT, {{0, 1}, 0.8f}},
        {"box, alongside", box, {{0, 21}, {200, 21}}, MISS},
        {"box, past a corner", box, {{80, 15}, {95, 30}}, MISS},
        {"box, behind", box, {{120, 0}, {200, 0}}, MISS},
        {"box, from inside", box, {{100, 0}, {200, 0}}, STARTS_INSIDE},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        RayCastOutput2D hit;
        EXPECT_EQ(test.shape.raycast(POSE, test.ray, hit), test.result);
        // Cases without a hit in the table compare with a default one, so a miss or a start inside
        // must leave the output as it was.
        EXPECT_NEAR(hit.fraction, test.hit.fraction, 1e-5);
        EXPECT_NEAR(hit.normal.distance(test.hit.normal), 0, 1e-5);
    }
}

TEST(Shape, ThickSegmentsTouchWhatComesWithinTheirThickness) {
    struct Case {
        const char* name;
        const Shape& shape;
        Vec2 from;
        Vec2 to;
        float gap;
    };
    const Case cases[] = {
        {"past a circle", circle, {0, 16}, {200, 16}, 1},  {"away from a circle", circle, {113, 5}, {200, 5}, 3},
        {"short of a circle", circle, {0, 5}, {86, 5}, 4}, {"short of an edge", edge, {0, 0}, {98, 0}, 2},
        {"along a box", box, {0, 25}, {200, 25}, 5},       {"short of a corner", box, {200, 200}, {113, 24}, 5},
        {"through an edge", edge, {0, 0}, {200, 3}, 0},    {"through a box", box, {0, 0}, {200, 3}, 0},
        {"inside a box", box, {99, 0}, {101, 0}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The gap is the exact distance, such as 5 from (113, 24) to the corner (110, 20), so a
        // tenth more touches and a tenth less does not. Where shape and segment already meet the
        // gap is 0, and a thickness of 0 must be enough.
        EXPECT_TRUE(test.shape.intersectSegment(POSE, test.from, test.to, test.gap * 1.1f));
        EXPECT_EQ(test.shape.intersectSegment(POSE, test.from, test.to, test.gap * 0.9f), test.gap == 0);
    }
}

} // namespace
} // namespace vq
