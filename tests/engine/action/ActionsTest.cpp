/*
 * Runs actions on a node in a live scene and compares its state after a known number of steps. A
 * step lasts a sixtieth of a second, so the expected numbers follow from the step count.
 */
#include "engine/action/Actions.h"

#include "support/Driver.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Actions : testing::Test {
    Actions() { driver.scene().addChild(node); }

    vq::test::Driver driver;
    RefPtr<Node> node = Node::create();
};

} // namespace

TEST_F(Actions, MovesAddUp) {
    node->runAction(act::moveTo(1, {100, 0}));
    node->runAction(act::moveBy(0.5f, {0, 40}));
    driver.step(15);
    // After a quarter of a second the move to x 100 is a quarter done and the half second move to
    // y 40 is half done. Neither may overwrite the other's share.
    EXPECT_NEAR(node->position().distance({25, 20}), 0, 0.01);
    driver.wait(1);
    EXPECT_NEAR(node->position().distance({100, 40}), 0, 0.01);
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(Actions, StartFromWhatTheyFindWhenTheyBegin) {
    node->runAction(act::sequence({act::delay(0.5f), act::together({act::fadeIn(1), act::rotateTo(1, 10)})}));
    node->setOpacity(55);
    node->setRotation(350);
    driver.step(60);
    // Half the second goes into the delay, so the fade is halfway from 55 to 255 and the turn
    // halfway from 350 to 370.
    EXPECT_EQ(node->opacity(), 155);
    EXPECT_NEAR(node->rotation(), 360, 0.01) << "the short way round";
}

TEST_F(Actions, ASequenceLosesNoTimeAndSkipsNoPart) {
    int calls = 0;
    node->runAction(act::repeat(act::sequence({act::moveBy(0.004f, {1, 0}), act::call([&] { ++calls; })}), 100));
    node->runAction(act::hide());
    driver.step();
    // One step of 16.7 ms holds four rounds of 4 ms; the rest carries over into the fifth.
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(node->isVisible());
    driver.step(24);
    EXPECT_EQ(calls, 100);
    EXPECT_NEAR(node->position().x, 100, 0.001);
}

TEST_F(Actions, AnEaseMayOvershootButEndsExactly) {
    node->runAction(
        act::eased(act::together({act::moveTo(0.6f, {100, 0}), act::scaleTo(0.6f, 2)}), ease::elasticOut()));
    float farthest = 0;
    ASSERT_TRUE(driver.waitUntil([&] {
        farthest = std::max(farthest, node->position().x);
        return node->actionCount() == 0;
    }));
    EXPECT_GT(farthest, 120);
    // Compared exactly, since the last step must land on the target without rounding.
    EXPECT_EQ(node->position().x, 100);
    EXPECT_EQ(node->scaleX(), 2);
    EXPECT_FLOAT_EQ(ease::in(3)(0.5f), 0.125f);
}

TEST_F(Actions, RunForEverUntilStoppedByTag) {
    int calls = 0;
    node->runAction(act::forever(act::call([&] { ++calls; })), 7);
    node->runAction(act::sequence({act::delay(1), act::forever(act::rotateBy(1, 90))}));
    driver.step(10);
    node->stopActions(7);
    EXPECT_FALSE(node->hasAction(7));
    driver.step(200);
    // An endless action that takes no time runs once a step instead of hanging the first one.
    EXPECT_EQ(calls, 10);
    // 210 steps are 3.5 seconds; less the delay, 2.5 * 90 = 225.
    EXPECT_NEAR(node->rotation(), 225, 0.01);
}
