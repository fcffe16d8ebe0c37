/*
 * Plays touches, pinches, wheel turns and keys on the battle map and checks the camera, the editor
 * and a robot under direct control. Each test enters a small level, sends input at GROUND or at a
 * robot's place on screen, and reads the camera or the robots afterwards. Glides, slides and eased
 * zooms need frames to pass before their end state can be read.
 */
#include "HudFixture.h"
#include "editor/window/AIWindow.h"
#include "engine/input/InputDispatcher.h"

using namespace engine;

namespace vq::test {
namespace {

using Gestures = HudFixture;

TEST_F(Gestures, aDragGlidesOnUntilTheNextTouchAndATapStartsNoGlide) {
    enter(field().robot('1'));
    camera().setViewScale(2);
    game.drag(GROUND, GROUND - Vec2{100, 0});
    const float released = camera().panOffset.x;
    EXPECT_LE(released, -100);
    game.step(5);
    // No finger is down during these five frames, so the further movement is the glide alone.
    EXPECT_LT(camera().panOffset.x, released - 30);

    game.press(GROUND);
    const Vec2 stopped = camera().panOffset;
    game.release();
    game.step(10);
    EXPECT_EQ(camera().panOffset, stopped);

    game.press(GROUND);
    game.moveTo(GROUND - Vec2{20, 0});
    // A cancelled touch, unlike a released drag, leaves no speed to glide on.
    input().cancelTouches();
    EXPECT_EQ(camera().panVelocity, Vec2{});
}

TEST_F(Gestures, aPinchZoomsWithinTheLimits) {
    enter(field().robot('1'));
    camera().setViewScale(1);
    // The fingers go from 200 to 300 apart, so the scale becomes 1 * 300 / 200 = 1.5.
    game.pinch(GROUND, 200, 300, 100);
    EXPECT_NEAR(camera().viewScale(), 1.5f, 0.01f);
    // Fingers that start at one point give no ratio to scale by; the zoom still has to end at the
    // upper limit of 2.
    game.pinch(GROUND, 0, 300);
    EXPECT_EQ(camera().viewScale(), 2);
    for (int i = 0; i < 2; ++i)
        game.pinch(GROUND, 300, 10);
    EXPECT_EQ(camera().viewScale(), camera().fitScale());
    EXPECT_EQ(camera().panVelocity, Vec2{});
}

TEST_F(Gestures, aTapOpensTheEditorOnThePlayersOwnRobotsAndTheGroundClosesIt) {
    enter(field().robot('1').robot('2', {.team = 2}).robot('3', {.keys = {{"npc", "1"}}}));
    const AIWindow& editor = *AIWindow::_instance;
    const Vec2 robot = screenPointOf(game.robot(1));
    game.tap(screenPointOf(game.robot(2)));
    game.tap(screenPointOf(game.robot(1, 2)));
    // Moving 6 along one axis makes this a drag. The later move of 4.9 on both axes still counts
    // as a tap although it is about 6.9 long, so the limit holds for each axis and not for the
    // distance.
    game.drag(robot, robot + Vec2{0, 6});
    EXPECT_FALSE(editor.isVisible());
    EXPECT_THAT(game.takeSounds(), testing::IsEmpty());

    game.drag(robot, robot + Vec2{4.9f, -4.9f});
    game.wait(0.3);
    EXPECT_EQ(editor.robot(), &game.robot(1));
    EXPECT_EQ(data().getCurrentRobot(), &game.robot(1));
    EXPECT_TRUE(camera().isDebugMode());
    // The slider is centred in the right half of a 1280 wide screen while the editor is open, and
    // returns to 640 when it closes.
    EXPECT_EQ(Driver::centerOf(game.find("slider_speed")).x, 960);

    game.tap(GROUND);
    game.wait(0.3);
    EXPECT_FALSE(editor.isVisible() || camera().isDebugMode() || data().editorWasOpen);
    EXPECT_EQ(data().currentRobotId, 0);
    EXPECT_EQ(Driver::centerOf(game.find("slider_speed")).x, 640);
}

TEST_F(Gestures, theWheelZoomsOnlyOverTheMap) {
    enter(field().robot('1'));
    selectRobot(game);
    // This point lies in the left half, over the open editor.
    game.wheel({300, 400}, 3);
    game.wait(0.5);
    EXPECT_EQ(camera().viewScale(), camera().fitScale());

    game.wheel(GROUND, 3);
    game.wait(0.5);
    EXPECT_GT(camera().viewScale(), camera().fitScale() * 1.4f);
    game.wheel(GROUND, -4);
    game.wait(0.5);
    EXPECT_EQ(camera().viewScale(), camera().fitScale());
}

TEST_F(Gestures, keysSteerWhileTheMouseFires) {
    enter(field().robot('1', {.keys = {{"user_control", "1"}}}).robot('3', {.team = 2, .hp = 2}));
    game.tap(screenPointOf(game.robot(1)));
    EXPECT_FALSE(AIWindow::_instance->isVisible());
    game.tap("button_play");
    game.wait(BattleDriver::WARM_UP_SECONDS);

    // Holds the keys together for half a second and returns the direction walked, as a unit
    // vector, or zero if the robot stayed where it was.
    const auto walkWith = [&](std::initializer_list<Key> keys) {
        const Vec2 from = game.robot(1).position();
        for (const Key key : keys)
            game.setKey(key, true);
        game.wait(0.5);
        for (const Key key : keys)
            game.setKey(key, false);
        return (game.robot(1).position() - from).normalized();
    };
    EXPECT_GT(walkWith({Key::W}).y, 0.99f);
    EXPECT_LT(walkWith({Key::S}).y, -0.99f);
    EXPECT_EQ(walkWith({}), Vec2{});

    // The press is held through the next walk, so steering and firing have to work at the same
    // time.
    game.press(GROUND);
    game.moveTo(GROUND + Vec2{90, 0});
    EXPECT_LT(walkWith({Key::A}).x, -0.99f);
    EXPECT_TRUE(game.waitUntil([&] { return !game.tryRobot(2); }));
    game.release();
    // Up and right together give the diagonal, 45 degrees.
    EXPECT_NEAR(walkWith({Key::W, Key::D}).angle(), PI / 4, 0.05f);
}

} // namespace
} // namespace vq::test
