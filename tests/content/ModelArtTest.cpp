/*
 * Measures the drawn outline of each fighter in each theme and compares it with the block of cells
 * that its look gives for shattering. Each body is drawn alone on white paper above the scene,
 * captured in a screenshot and scanned for dark pixels. The resulting box and the block are both
 * measured from the robot's centre, so they can be compared directly.
 */
#include "battle/models/FighterLook.h"
#include "battle/robots/BaseRobot.h"
#include "effects/RobotDestroy.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/RenderTexture.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/BattleDriver.h"
#include "support/Showcase.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <climits>

namespace vq::test {
namespace {

using namespace engine;

constexpr float SIDE = RobotDestroy::PICTURE_SIZE;
/// On white, only the ink round the armour is darker than this; shadows are not.
constexpr int INK_LEVEL = 80;

/// The box round the outline of a robot's body, from the robot's centre.
Rect solidBoxOf(Driver& game, const BaseModel& model) {
    RenderTexture* picture = RenderTexture::create({SIDE, SIDE});
    // The shift puts the robot's centre in the middle of the picture.
    picture->capture(*model.bodySkeleton, Transform::of(Vec2{SIDE, SIDE} / 2 + model.position()));
    picture->setPosition({SIDE / 2, SIDE / 2});
    ColorLayer* paper = ColorLayer::create(Color4::of(colors::WHITE));
    paper->addChild(picture);
    game.scene().addChild(paper, INT_MAX);
    const Image image = game.screenshot();
    paper->removeFromParent();

    std::optional<Rect> box;
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            // Subtracting half the side turns picture coordinates into offsets from the centre: x
            // = 0 becomes -SIDE / 2.
            const Rect pixel(x - SIDE / 2, y - SIDE / 2, 1, 1);
            // Image rows run downwards while y runs upwards, hence the flipped row.
            if (const Color4 color = image.at(x, image.height() - 1 - y); std::max(color.r, color.g) < INK_LEVEL)
                box = box.value_or(pixel).united(pixel);
        }
    // Without a single dark pixel there is no box, and value() throws.
    return box.value();
}

TEST(ModelArt, EveryFighterLiesWithinItsShatterBlockWithItsBarJustAbove) {
    constexpr float SLACK = 4;
    BattleDriver game;
    for (int theme = 1; theme <= THEME_COUNT; ++theme) {
        // One row with a cell for each type from TURRET to FURY.
        TestLevel level({std::string(FURY - TURRET + 1, '.')});
        for (int type = TURRET; type <= FURY; ++type)
            level.robotAt({type - TURRET, 0}, {.type = type});
        game.load(level.theme(theme));

        for (int index = 1; index <= FURY - TURRET + 1; ++index) {
            const BaseModel& model = *game.robot(1, index).model;
            const FighterLook& look = *findFighterLook(model.modelId);
            SCOPED_TRACE(fmt::format("{} in theme {}", look.body, theme));
            const float cell = SIDE / look.shatter.grid.x;
            const Rect solid = solidBoxOf(game, model);
            // Were SIDE 200 and the grid 10 wide, a cell would be 20 and a first column of 2 would
            // start at 2 * 20 - 100 = -60.
            EXPECT_GE(solid.minX() + SLACK, look.shatter.first.x * cell - SIDE / 2);
            EXPECT_GE(solid.minY() + SLACK, look.shatter.first.y * cell - SIDE / 2);
            // The last cell belongs to the block, so its far edge is one cell further on.
            EXPECT_LE(solid.maxX() - SLACK, (look.shatter.last.x + 1) * cell - SIDE / 2);
            EXPECT_LE(solid.maxY() - SLACK, (look.shatter.last.y + 1) * cell - SIDE / 2);
            // Leaves a gap of 1 to 19 between the outline's top and the model's height.
            EXPECT_NEAR(model.modelSize.height - solid.maxY(), 10, 9);
        }
    }
}

} // namespace
} // namespace vq::test
