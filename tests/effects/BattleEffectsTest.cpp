/*
 * Checks battle effects by their geometry, by rendered pixels and by whether they are still in the
 * scene after a given time. The tests step a Driver by hand, so each expected number follows from
 * the durations passed in. ScreenShake is the exception: it is no node and is updated directly on
 * a node of the test's own.
 */
#include "effects/BaseEffect.h"
#include "effects/BattleBackground.h"
#include "effects/RobotDestroy.h"
#include "effects/ScreenShake.h"
#include "effects/strips/Electricity.h"
#include "effects/strips/Laser.h"
#include "effects/strips/PathLine.h"
#include "engine/io/Files.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "support/Driver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace engine;

namespace vq::test {
namespace {

// The strip stays still until a position has been set, and even setting y to 0 counts as that.
// Afterwards the expected left edge of -0.04 fits a scroll that went from 0.99 past 1 and wrapped
// to 0.04. The right edge lies two repeats further, at 1.96, so one repeat covers 32 of the 64
// units.
TEST(Strip, ItsTextureRepeatsAndFlowsOnceItIsPlaced) {
    Driver driver;
    Electricity* beam = Electricity::create(0, 64, 1);
    beam->update(0.1f);
    EXPECT_EQ(beam->scroll, 0);

    beam->setPositionY(0);
    beam->scroll = 0.99f;
    beam->update(0.01f);
    beam->setOpacity(128);
    const Quad quad = beam->quad();
    EXPECT_EQ(quad.topLeft.position, (Vec2{0, -16}));
    EXPECT_EQ(quad.bottomRight.position, (Vec2{64, 16}));
    EXPECT_NEAR(quad.topLeft.uv.x, -0.04, 1e-5);
    EXPECT_NEAR(quad.bottomRight.uv.x, 1.96, 1e-5);
    // The opacity scales red, green and blue as well as alpha, as premultiplied blending needs.
    EXPECT_EQ(quad.topRight.color, (Color4{128, 128, 128, 128}));

    // A path line differs on both points: an opacity of 10 leaves its vertex colour at the
    // default, and its texture spans the 64 units once instead of twice.
    PathLine* line = PathLine::create(0, 64, PathLine::START);
    line->setOpacity(10);
    EXPECT_EQ(line->quad().topRight.color, Color4{});
    EXPECT_EQ(line->quad().topRight.uv.x, 1);
}

TEST(Strip, ALaserRunsFromItsPositionWithACapAtEachEnd) {
    Driver driver;
    Texture* blue = Texture::create(Image(4, 4, {0, 0, 255, 255}));
    // Points straight up from (500, 100), so it ends at (500, 500). With a width of 20, x = 505 is
    // inside the beam and x = 515 outside. The texture is pure blue, so red at the ends can only
    // come from the caps.
    Laser* laser = Laser::create(PI / 2, 400, 20, blue, colors::RED);
    laser->setPosition({500, 100});
    driver.scene().addChild(laser);
    driver.step();
    EXPECT_EQ(driver.pixelAt({505, 300}).b, 255);
    EXPECT_EQ(driver.pixelAt({515, 300}).b, 0);
    EXPECT_GT(driver.pixelAt({500, 100}).r, 100);
    EXPECT_GT(driver.pixelAt({500, 500}).r, 100);
}

TEST(RobotDestroy, ShowsTheMirroredPictureUntilItHasFlownAway) {
    Driver driver;
    DrawNode* picture = DrawNode::create();
    // Fills only the lower right quarter around the origin. Mirrored, it must show up at the lower
    // left of the effect, at (580, 280), and nowhere else. The picture's own position of (1000,
    // 1000) must not matter.
    picture->drawSolidRect({0, -40}, {40, 0}, {0, 1, 0, 1});
    picture->setPosition({1000, 1000});
    // The reference keeps the effect alive after it leaves the scene, so that parent() can still
    // be asked.
    const RefPtr<RobotDestroy> effect = RobotDestroy::create(picture, {}, {{7, 7}, {13, 16}});
    effect->setPosition({600, 300});
    driver.scene().addChild(effect);
    effect->setPaused(true);
    driver.wait(5);
    EXPECT_EQ(driver.pixelAt({580, 280}), (Color4{0, 255, 0, 255}));
    EXPECT_EQ(driver.pixelAt({620, 280}).g, 0);
    EXPECT_EQ(driver.pixelAt({580, 320}).g, 0);

    effect->setPaused(false);
    driver.wait(0.65);
    EXPECT_TRUE(effect->parent());
    driver.wait(0.17);
    EXPECT_FALSE(effect->parent());
}

TEST(BaseEffect, PlaysItsFramesUpToTheFirstGap) {
    const TempFolder folder;
    Driver driver;
    files::addSearchPath(folder.path());
    files::createFolders(folder.path() + "effects/boom");
    // Each picture is as wide as its frame number, so the sprite's width tells which frame is
    // showing. Frame 3 is absent, so the animation has two frames and one loop takes 0.2 seconds.
    for (const int frame : {1, 2, 4})
        ASSERT_TRUE(Image(frame, 1, {}).savePng(fmt::format("{}effects/boom/boom_{:02}.png", folder.path(), frame)));

    const auto play = [&](std::string_view name, int loops) {
        RefPtr<BaseEffect> effect = BaseEffect::create();
        driver.scene().addChild(effect);
        effect->playEffect(name, 0.1f, loops);
        return effect;
    };
    const auto once = play("boom", BaseEffect::ONCE_AND_GO);
    const auto thrice = play("boom", 3);
    const auto endless = play("boom", BaseEffect::FOR_EVER);
    const auto missing = play("fizzle", BaseEffect::ONCE_AND_GO);
    // At 0.25 seconds the single play is over and gone, while the triple one is 0.05 into its
    // second loop and shows frame 1. At 0.85 all three loops are done, yet it stays in the scene
    // on frame 2. An effect without any frames is not removed either.
    driver.wait(0.25);
    EXPECT_FALSE(once->parent());
    EXPECT_EQ(thrice->frameSprite->contentSize().width, 1);
    driver.wait(0.6);
    EXPECT_EQ(thrice->frameSprite->contentSize().width, 2);
    EXPECT_EQ(endless->frameSprite->actionCount(), 1);
    EXPECT_TRUE(thrice->parent() && missing->parent());
}

TEST(BattleBackground, NearerLayersFollowTheMapFurther) {
    Driver driver;
    BattleBackground* background = BattleBackground::create(1);
    Node* map = Node::create();
    map->setContentSize({640, 360});
    map->setScale(2);
    background->updateBackgroundPos(*map, true);
    // The furthest layer stays put. The other two shift by 160 and 240, the same 2 to 3 ratio as
    // the 0.5 and 0.75 they add to the scale below.
    EXPECT_EQ(background->layer1->position(), (Vec2{640, 360}));
    EXPECT_EQ(background->layer2->position(), (Vec2{640 - 160, 360}));
    EXPECT_EQ(background->layer3->position(), (Vec2{640 - 240, 360}));

    const float back = background->layer1->scaleX();
    background->baseScale = back;
    background->setBackgroundScale(1);
    EXPECT_FLOAT_EQ(background->layer2->scaleX(), back + 0.5f);
    EXPECT_FLOAT_EQ(background->layer3->scaleX(), back + 0.75f);
    // Zooming out stops at the base scale, so a layer never gets smaller than that.
    background->setBackgroundScale(-1);
    EXPECT_FLOAT_EQ(background->layer3->scaleX(), back);
}

TEST(ScreenShake, PicksATargetThenMovesAndEndsAtTheOrigin) {
    const RefPtr<Node> node = Node::create();
    ScreenShake shake;
    shake.start(10, 0.2f);
    // The first update only chooses where to go; movement begins with the second. The distance is
    // compared without its sign because the shake may go to either side.
    shake.update(*node, 0.01f);
    EXPECT_EQ(node->position(), Vec2{});
    shake.update(*node, 0.01f);
    EXPECT_NEAR(std::abs(node->position().x), 1.8, 1e-3);
    // With these 19 steps the updates add up to 0.21 seconds, just past the duration of 0.2.
    for (int step = 0; step < 19; ++step)
        shake.update(*node, 0.01f);
    EXPECT_EQ(node->position(), Vec2{});
}

} // namespace
} // namespace vq::test
