/*
 * Checks the battle camera and the player's direct control of a robot. The camera tests set a
 * zoom, a drag or a frame, take a step so that it is applied, and read the map container's scale
 * and position. The control tests send fingers, mouse or keys and read the controller's vectors or
 * what the robot does. The expected numbers follow from a screen of 1280 by 720 points and tiles
 * of 64.
 */
#include "battle/control/BattleCamera.h"
#include "battle/control/PCController.h"
#include "battle/control/VmJoystick.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "engine/scene/FrameDriver.h"
#include "support/BattleDriver.h"

#include <gtest/gtest.h>

using namespace engine;

namespace vq::test {
namespace {

/// 2560 by 640 points, so that it fits the screen at scale 0.5.
TestLevel wideLevel() {
    std::vector<std::string> rows(10, std::string(40, '.'));
    // Puts the robots in columns 20 and 23, which is 3 * 64 = 192 points apart on the map.
    rows[5].replace(20, 4, "1..2");
    return TestLevel(rows).robot('1').robot('2', {2});
}

/// Where the split view shows the map unless the HUD says otherwise.
constexpr Rect RIGHT_HALF{640, 0, 640, 720};

/// The camera as it is when no control stands over the map.
BattleCamera& openCamera(BattleDriver& game) {
    // Sets the clear frame to the whole screen, so that the fit scale depends on nothing but the
    // map: 1280 / 2560 = 0.5.
    BattleCamera& camera = game.battle().camera();
    camera.setClearFrame({{}, visibleSize()});
    return camera;
}

TEST(Camera, KeepsTheMapOnTheScreen) {
    BattleDriver game(wideLevel());
    BattleCamera& camera = openCamera(game);
    camera.setSplitFrame(RIGHT_HALF);
    // Zoom is held between the fit scale and 2, and the split view shows half of it. At 0.5 the
    // map is 320 high and stands at (720 - 320) / 2 = 200. At 2 it is 5120 by 1280, so a far drag
    // stops at 1280 - 5120 = -3840 and 720 - 1280 = -560. Positions are whole points: -500.5
    // becomes -501. In the split view at 0.25 the map is 640 wide, which just fills the right
    // half.
    const struct {
        bool split;
        float zoom;
        Vec2 drag;
        float scale;
        Vec2 position;
    } cases[] = {
        {false, 0.1f, {-500, 500}, 0.5f, {0, 200}},   {false, 1, {-500.5f, 500}, 1, {-501, 40}},
        {false, 5, {-9000, -9000}, 2, {-3840, -560}}, {false, 5, {50, 50}, 2, {0, 0}},
        {true, 1, {-9000, 0}, 0.5f, {0, 200}},        {true, 0.5f, {-9000, 0}, 0.25f, {640, 280}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        camera.setIsDebugMode(test.split);
        camera.setViewScale(test.zoom);
        camera.panOffset = test.drag;
        game.step();
        EXPECT_EQ(camera.mapContainer().scaleX(), test.scale);
        EXPECT_EQ(camera.mapContainer().position(), test.position);
    }

    // A smaller frame shows the whole map within it, in its middle.
    camera.setSplitFrame({700, 100, 400, 500});
    // The split view is still on from the last case. The map becomes 400 by 100, so it stands at
    // 100 + (500 - 100) / 2 = 300.
    camera.setViewScale(0.1f);
    game.step();
    EXPECT_EQ(camera.mapContainer().scaleX(), 400 / 2560.0f);
    EXPECT_EQ(camera.mapContainer().position(), Vec2(700, 300));
}

TEST(Camera, LeavesRoomForThePanelsOfAWideScreen) {
    BattleDriver game;
    // Has to be set before the level is loaded. The panels then take 176 points of the width.
    DataManager::getInstance()->wideScreen = true;
    game.load(wideLevel());
    EXPECT_FLOAT_EQ(openCamera(game).fitScale(), (1280 - 176) / 2560.0f);
}

TEST(Camera, StartsWithTheFloorClearOfTheControlsMovingTheMapAsLittleAsItCan) {
    BattleDriver game(wideLevel());
    BattleCamera& camera = game.battle().camera();
    // The map is all floor. In the middle of the screen it would stand at 0.390625 * 1280 / 2 = 140 from the left.
    camera.setClearFrame({0, 100, 1000, 620});
    game.step();
    EXPECT_EQ(camera.fitScale(), 1000 / 2560.0f);
    EXPECT_EQ(camera.mapContainer().scaleX(), camera.fitScale());
    EXPECT_EQ(camera.mapContainer().position(), Vec2(0, 235));

    // Zoomed in, the player may drag the map as far as its edges; up and down, where it is shorter than the screen,
    // it still keeps clear.
    camera.setViewScale(1);
    camera.panOffset = {-9000, 50};
    game.step();
    // The width goes by the screen's edge, 1280 - 2560, and not by the frame's. Centred, the map
    // would stand at 40, so the frame's lower edge lifts it to 100.
    EXPECT_EQ(camera.mapContainer().position(), Vec2(-1280, 100));
}

TEST(Camera, ZoomsAboutTheMiddleOfTheViewAndGlidesToAStop) {
    BattleDriver game(wideLevel());
    BattleCamera& camera = openCamera(game);
    camera.setSplitFrame(RIGHT_HALF);
    for (const auto& [split, pivot] : {std::pair{true, Vec2{960, 360}}, {false, Vec2{640, 360}}}) {
        camera.setIsDebugMode(split);
        camera.setViewScale(1.5f);
        camera.panOffset = {-700, -100};
        game.step();
        // The map point under the middle of the view has to be there again after the zoom. The
        // tolerance leaves room for the position being rounded to whole points.
        const Vec2 before = camera.mapContainer().toLocal(pivot);
        camera.zoomView(0.4f);
        game.step();
        EXPECT_LT(camera.mapContainer().toLocal(pivot).distance(before), 1.5);
    }

    camera.panVelocity = {3, 0.5f};
    // The glide slows down but has to end at exactly zero, here on the 22nd step.
    game.step(21);
    EXPECT_GT(camera.panVelocity.y, 0);
    game.step();
    EXPECT_EQ(camera.panVelocity, Vec2{});
}

TEST(Camera, FollowsAScriptDuringTheBrief) {
    BattleDriver game(wideLevel());
    BattleCamera& camera = openCamera(game);
    game.battle().state = BATTLE_BRIEF;
    camera.moveCamera({5, 3}, 1.5f, 1);
    game.wait(1.1);
    // Tile rows count from the top and points from the bottom: row 3 of 10 has its middle at 6.5 *
    // 64.
    EXPECT_LT(camera.mapContainer().toWorld({5.5f * 64, 6.5f * 64}).distance({640, 360}), 0.01);
    // A scale of -1 takes the camera back to the view that fits the whole map.
    camera.moveCamera({}, -1, 1);
    game.wait(1.1);
    EXPECT_EQ(camera.mapContainer().scaleX(), 0.5f);
    EXPECT_LT(camera.mapContainer().position().distance({0, 200}), 0.01);
}

// Three tiles apart, at half size: a tap on the floor is for the robot that it lands close to on the screen.
TEST(Camera, FindsTheLivingRobotThatATapIsAimedAt) {
    const TestLevel level = wideLevel();
    BattleDriver game(level);
    const BattleCamera& camera = game.battle().camera();
    // Takes an offset on the map and turns it into the screen point that a tap there would have.
    const auto robotAt = [&](float rightOfFirst) {
        return camera.getRobotByScreenPos(camera.mapContainer().toWorld(level.pointOf('1') + Vec2{rightOfFirst, 0}));
    };
    EXPECT_EQ(robotAt(0), &game.robot(1));
    EXPECT_EQ(robotAt(40), &game.robot(1));
    // 152 is 40 short of the second robot, as near as the tap that found the first one from the
    // other side.
    EXPECT_EQ(robotAt(152), &game.robot(2));
    EXPECT_EQ(robotAt(96), nullptr) << "half way, far from both";
    EXPECT_EQ(robotAt(-170), nullptr);
    game.robot(2).dead();
    EXPECT_EQ(robotAt(192), nullptr) << "a wreck lies on the floor";
}

TEST(Camera, TakesATapOnABuildingForNoRobot) {
    TestLevel level({"#######", "#1.s..#", "#######"});
    level.robot('1').object('s', "repair_station", {{"group_id", "1"}, {"range", "1"}, {"rps", "1"}});
    BattleDriver game(level);
    const BattleCamera& camera = game.battle().camera();
    const auto robotAt = [&](char mark) {
        return camera.getRobotByScreenPos(camera.mapContainer().toWorld(level.pointOf(mark)));
    };
    EXPECT_EQ(robotAt('1'), &game.robot(1));
    EXPECT_EQ(robotAt('s'), nullptr);
}

// The "user_control" key is what gives a level its PCController; without such a robot there is
// none.
TestLevel steeredLevel() {
    return TestLevel({"########", "#......#", "#1...2.#", "#......#", "########"})
        .robot('1', {.keys = {{"user_control", "1"}}})
        .robot('2', {2});
}

TEST(DirectControl, EachHalfOfTheScreenFollowsItsFirstFinger) {
    BattleDriver game(steeredLevel());
    game.start();
    const PCController& controller = *PCController::_instance;
    // Fingers 0 and 1 are both on the left half, so 1 must be ignored, and so must its release.
    // Pressing alone does not fire: the aim stick has to be moved.
    game.press({200, 300}, 0);
    game.press({300, 400}, 1);
    game.press({900, 300}, 2);
    EXPECT_FALSE(controller.isFireRequested());
    game.moveTo({232, 300}, 0);
    game.moveTo({100, 100}, 1);
    game.moveTo({900, 348}, 2);
    game.release(1);
    // The move stick reaches half at 32 points and the aim stick at 48.
    EXPECT_EQ(controller.getMoveVec(), (Vec2{0.5f, 0}));
    EXPECT_EQ(controller.getShotVec(&game.robot(1)), (Vec2{0, 0.5f}));
    EXPECT_TRUE(controller.isFireRequested());

    game.moveTo({300, 300}, 0);
    EXPECT_EQ(controller.getMoveVec(), (Vec2{1, 0}));
    // Pulled 100 points away, the stick gives no more than 1, and its centre follows the finger by
    // 3 points, from 200 to 203.
    EXPECT_NEAR(controller.moveStick->stickCentre.x, 203, 0.01);
    game.release(0);
    game.release(2);
    EXPECT_EQ(controller.getMoveVec(), Vec2{});
    EXPECT_FALSE(controller.isFireRequested());
}

TEST(DirectControl, TheSticksSteerAndFireTheRobot) {
    BattleDriver game(steeredLevel());
    const Vec2 start = game.robot(1).position();
    game.start();
    game.press({200, 300});
    game.moveTo({300, 300});
    game.wait(0.5);
    game.release();
    // Full deflection for half a second, at about 100 points a second.
    EXPECT_NEAR(game.robot(1).position().x - start.x, 50, 5);

    game.press({900, 300});
    game.moveTo({990, 295});
    game.wait(2);
    EXPECT_LT(game.robot(2).hp, 20);

    game.load(wideLevel());
    EXPECT_EQ(PCController::_instance, nullptr);
}

TEST(DirectControl, EndsWithTheBattle) {
    BattleDriver game(steeredLevel().goal(GoalType::HOLD_FOR_TIME, 1));
    game.start();
    game.press({200, 300}, 0);
    game.moveTo({300, 300}, 0);
    game.press({900, 300}, 1);
    // Both fingers stay down through the win, so the robot has to stop and cease fire although the
    // sticks still ask for more.
    ASSERT_EQ(game.finish(), BATTLE_WON);
    const Vec2 end = game.robot(1).position();
    game.wait(0.5);
    EXPECT_EQ(game.robot(1).position(), end);
    EXPECT_EQ(game.robot(1).attackMode, AttackMode::CEASE_FIRE);
}

TEST(DirectControl, TheMouseStandsInForAMissingAimStick) {
    BattleDriver game(steeredLevel());
    PCController& controller = *PCController::_instance;
    // The member is cleared before the child is removed, so the controller keeps no pointer to a
    // stick that is gone. That empty member is what makes it turn to the mouse.
    controller.removeChild(std::exchange(controller.aimStick, nullptr));
    const BaseRobot& robot = game.robot(1);
    controller.mousePos = robot.toWorld({}) + Vec2{0, 100};
    // Only the direction counts: a mouse 100 points above the robot gives a vector of length 1.
    EXPECT_LT(controller.getShotVec(&robot).distance({0, 1}), 1e-4);
    EXPECT_FALSE(controller.isFireRequested());
    controller.mouseHeld = true;
    EXPECT_TRUE(controller.isFireRequested());
}

TEST(DirectControl, KeysRampUpAndAreNoFasterDiagonally) {
    BattleDriver game(steeredLevel());
    PCController& controller = *PCController::_instance;
    game.setKey(Key::S, true);
    game.setKey(Key::W, true);
    controller.processKey(0.1f);
    // W wins although S is held as well, and a tenth of a second brings the speed to half.
    EXPECT_EQ(controller.moveVec, (Vec2{0, 0.5f}));
    game.setKey(Key::D, true);
    for (int step = 0; step < 3; ++step)
        controller.processKey(0.1f);
    // After three more steps both axes would be at 1, so the vector is cut back to length 1, about
    // 0.707 each way.
    EXPECT_LT(controller.moveVec.distance(Vec2{1, 1}.normalized()), 1e-5);
}

} // namespace
} // namespace vq::test
