/*
 * Tests the moving decorations behind the menus: lights running along lines, flipping digits and a
 * drifting mesh of triangles. RunningLight is advanced by hand, while the other two run in a scene
 * and are judged by their state and by pixels.
 */
#include "effects/LowPoly.h"
#include "effects/UIBackground.h"
#include "engine/text/Label.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

using namespace engine;

namespace vq::test {
namespace {

TEST(RunningLight, RestsAFrameAtEachCornerAndStartsOverAtTheEnd) {
    const Vec2 path[] = {{0, 0}, {150, 0}, {150, 100}};
    RunningLight light(path);
    // Each step is worth 75 units. The second reaches the corner at 150 exactly and the third is
    // spent resting there. The fourth goes 75 up the last leg of 100, and the fifth would
    // overshoot it, so the light returns to the start instead of carrying the rest over.
    for (const Vec2 expected : {Vec2{75, 0}, {150, 0}, {150, 0}, {150, 75}, {0, 0}, {75, 0}}) {
        light.advance(0.25f);
        EXPECT_EQ(light.position, expected);
    }
}

TEST(UIBackground, TheLineIsLitWhereEachLightIsAndItsDigitsFlip) {
    GameDriver game;
    UIBackground* background = UIBackground::create();
    game.show(Scene::holding(background));
    const auto digits = [&] {
        std::string all;
        for (const Label* label : game.all<Label>())
            all += label->text();
        return all;
    };
    const std::string before = digits();
    EXPECT_EQ(game.all<Label>().size(), 56u);

    game.wait(0.7);
    // Copied so that all the pixels are compared with positions from one moment.
    const std::vector<RunningLight> lights(background->lights().begin(), background->lights().end());
    for (const RunningLight& light : lights)
        EXPECT_GT(game.pixelAt(light.position).g, 150) << light.position.x << ", " << light.position.y;
    EXPECT_LT(game.pixelAt({400, 243}).g, 100);

    EXPECT_NE(digits(), before);
    EXPECT_EQ(digits().find_first_not_of("01"), std::string::npos);
}

TEST(LowPoly, OnlyInnerPointsDriftAndTheMeshCoversItsPicture) {
    GameDriver game;
    LowPoly* mesh = LowPoly::create(Texture::create(Image(900, 600, {255, 0, 0, 255})));
    game.show(Scene::holding(mesh));
    // A copy, since the point itself changes during the 20 seconds.
    const LowPoly::GridPoint inner = mesh->point(4, 3);
    mesh->setOpacity(0);
    game.wait(20);

    EXPECT_EQ(mesh->getVertex(9, 3).flat, (Vec2{900, 300}));
    EXPECT_NE(mesh->getVertex(4, 3).flat, inner.position.flat);
    EXPECT_NE(mesh->point(4, 3).targetGrey, inner.targetGrey);
    EXPECT_LT(mesh->getVertex(4, 3).flat.distance(inner.origin.flat), 60);
    // Red is still expected here although the opacity was set to 0. The outer samples lie within 3
    // units of two corners, which would show a gap if border points drifted.
    for (const Vec2 point : {Vec2{2, 2}, {450, 300}, {897, 597}})
        EXPECT_GE(game.pixelAt(point).r, 100);
    EXPECT_EQ(game.pixelAt({903, 300}).r, 0);
}

} // namespace
} // namespace vq::test
