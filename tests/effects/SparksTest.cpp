/*
 * Covers sparks on three levels: the motion of a single spark, the batch that keeps many bursts in
 * one shared atlas, and a burst that draws itself. In the batch each burst owns a run of slots
 * starting at its atlasIndex, and runs follow the drawing order. Removing a burst leaves a gap,
 * which is closed only when gaps outnumber used slots or the atlas would otherwise grow.
 */
#include "effects/sparks/SparkBatchNode.h"
#include "engine/render/Renderer.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace vq::test {
namespace {

Texture* whiteTexture() {
    return Texture::create(Image(4, 4, Color4{}));
}

TEST(Spark, IsLaunchedWithinTheBurstsSpread) {
    SparkData sparks(500);
    emitSparks(sparks, {.speedVariance = 100, .angle = 90, .angleVariance = 10});
    for (const Spark& spark : sparks) {
        // Every spark gets an upward 200 on top of its random launch, so that is taken off before
        // speed and angle are compared. The extra 0.01 in the limits allows for float rounding.
        const Vec2 launch = spark.velocity - Vec2{0, 200};
        EXPECT_NEAR(launch.length(), 500, 100.01);
        EXPECT_NEAR(toDegrees(launch.angle()), 90, 10.01);
        EXPECT_NEAR(spark.timeToLive, 1.5, 1);
        EXPECT_NEAR(spark.size, 4, 2);
        // The size a spark will have when its life ends; it may shrink to nothing but not below.
        EXPECT_NEAR(spark.size + spark.deltaSize * spark.timeToLive, 2, 2.01);
    }
}

TEST(Spark, LandsOnlyWhenFallingSlowlyAndThenBouncesAtHalfSpeed) {
    Spark fast{.velocity = {0, -1000}};
    Spark rising{.velocity = {0, 100}};
    Spark slow{.velocity = {0, -95}};
    for (Spark* spark : {&fast, &rising, &slow})
        spark->fly(0.01f);
    EXPECT_FALSE(fast.groundY || rising.groundY);
    ASSERT_TRUE(slow.groundY);
    // The step that lands only turns the speed round, from -95 to 95. The next contact with the
    // known ground is the one that halves it, to 47.5.
    EXPECT_FLOAT_EQ(slow.velocity.y, 95);

    slow.velocity.y = -95;
    slow.fly(0.01f);
    EXPECT_EQ(slow.offset.y, *slow.groundY);
    EXPECT_FLOAT_EQ(slow.velocity.y, 47.5f);
}

TEST(Spark, OneThatRunsOutBecomesTheTwinOfTheLastLiving) {
    SparkData sparks;
    // The velocity equals the lifetime, so sparks of different origin end up at different offsets
    // and a copy can be recognised.
    for (const float life : {0.01f, 1.0f, 2.0f, 0.01f})
        sparks.push_back({.velocity = {life, 0}, .timeToLive = life});
    advanceSparks(sparks, 0.05f);
    // Sparks 0 and 3 both run out in this step and take over the state of spark 2. The list keeps
    // its length, so index 3 remains valid.
    for (const int twin : {0, 3}) {
        EXPECT_EQ(sparks[twin].timeToLive, sparks[2].timeToLive);
        EXPECT_EQ(sparks[twin].offset, sparks[2].offset);
    }
    EXPECT_NE(sparks[1].offset, sparks[2].offset);
}

TEST(SparkBatch, KeepsEachBurstInItsOwnRunOfSlots) {
    Driver driver;
    SparkBatchNode* batch = SparkBatchNode::createWithTexture(whiteTexture(), 10);
    const auto add = [&](int sparks, int z) {
        SparkSystemQuad* system = SparkSystemQuad::create({sparks});
        batch->addChild(system, z);
        return system;
    };
    SparkSystemQuad* first = add(3, 0);
    SparkSystemQuad* last = add(5, 1);
    SparkSystemQuad* middle = add(4, 0);
    const auto slots = [&] { return std::vector{first->atlasIndex, middle->atlasIndex, last->atlasIndex}; };
    // The order is by z and then by arrival: first takes 0 to 2, middle 3 to 6 and last 7 to 11.
    // Together they need 12 slots, so the atlas has outgrown its initial 10.
    EXPECT_THAT(slots(), ElementsAre(0, 3, 7));
    EXPECT_EQ(batch->atlas().capacity(), 12u);

    // Moves first behind last, which was already at z 1. The order is now middle, last, first, so
    // index 1 below is last.
    batch->reorderChild(first, 1);
    EXPECT_THAT(slots(), ElementsAre(9, 0, 4));
    // A burst that leaves from the middle leaves its slots as a gap, and one that comes goes after the gap, in its
    // place in the drawing order...
    batch->removeChildAtIndex(1);
    EXPECT_EQ(last->getBatchNode(), nullptr);
    EXPECT_EQ(first->atlasIndex, 9);
    // With only 12 slots, the 2 new ones would not fit behind the gap and the batch would close up
    // instead.
    batch->increaseAtlasCapacityTo(16);
    SparkSystemQuad* late = add(2, 0);
    // The 4 for last is a leftover value, as that burst is no longer in the batch. The new burst
    // takes 9 and 10, pushing first to 11.
    EXPECT_THAT(slots(), ElementsAre(11, 0, 4));
    EXPECT_EQ(late->atlasIndex, 9);
    // ... until the gaps outnumber the slots in use,
    batch->removeChild(middle);
    EXPECT_EQ(late->atlasIndex, 0);
    EXPECT_EQ(first->atlasIndex, 2);
    EXPECT_EQ(batch->atlas().size(), 5u);
    // or the atlas would have to grow.
    batch->removeChild(late);
    EXPECT_EQ(first->atlasIndex, 2);
    // Behind first there is room from slot 5, but 5 + 14 = 19 exceeds 16. Closing the gap of 2
    // brings the need down to 3 + 14 = 17.
    EXPECT_EQ(add(14, 1)->atlasIndex, 3);
    EXPECT_EQ(first->atlasIndex, 0);
    EXPECT_EQ(batch->atlas().capacity(), 17u);
    batch->removeAllChildren();
    EXPECT_EQ(batch->atlas().size(), 0u);
}

TEST(SparkBatch, DrawsNothingInTheGapOfABurstThatHasLeft) {
    Driver driver;
    SparkBatchNode* batch = SparkBatchNode::createWithTexture(whiteTexture(), 500);
    driver.scene().addChild(batch);
    std::vector<SparkSystemQuad*> bursts;
    for (const float x : {300, 640, 980}) {
        bursts.push_back(batch->emit({300}, {x, 360}));
        // Fills in the quads without moving the sparks, and the pause then keeps them at the spot
        // that is sampled.
        bursts.back()->updateWithNoTime();
        bursts.back()->setPaused(true);
    }
    EXPECT_GT(driver.pixelAt({640, 360}).r, 200);
    bursts[1]->removeFromParent();
    // A gap of 300 against 600 in use is not closed, so the drawing has to cope with it.
    EXPECT_EQ(bursts[2]->atlasIndex, 600);
    EXPECT_GT(driver.pixelAt({300, 360}).r, 200);
    EXPECT_EQ(driver.pixelAt({640, 360}).r, 0);
    EXPECT_GT(driver.pixelAt({980, 360}).r, 200);
}

TEST(SparkBatch, DrawsMoreSparksThanSixteenBitsIndexAndLetsThemGo) {
    Driver driver;
    SparkBatchNode* batch = SparkBatchNode::createWithTexture(whiteTexture(), 500);
    driver.scene().addChild(batch);
    // At four vertices a spark this takes 80,000, more than a 16-bit index can address. The blue
    // burst comes after it and shows whether the indices beyond are right.
    batch->emit({20000}, {300, 360});
    batch->emit({.totalSparks = 300, .color = {0, 0, 1, 1}}, {900, 360})->updateWithNoTime();
    batch->emit({0}, {});
    for (Node* burst : batch->children())
        burst->update(0);
    EXPECT_EQ(batch->childCount(), 2u);
    EXPECT_GT(driver.pixelAt({300, 360}).r, 200);
    EXPECT_GT(driver.pixelAt({900, 360}).b, 200);

    Node* held = batch->children().back();
    held->setPaused(true);
    // Sparks live at most 1.5 + 1 seconds, so the unpaused burst is over by then.
    driver.wait(2.6);
    EXPECT_THAT(batch->children(), ElementsAre(held));
    EXPECT_EQ(driver.pixelAt({300, 360}).r, 0);
}

TEST(SparkSystem, OutsideABatchItDrawsItselfWhereItWasEmitted) {
    Driver driver;
    SparkSystemQuad* burst = SparkSystemQuad::create({300});
    burst->setTexture(whiteTexture());
    burst->setPosition({400, 300});
    // Fixes the sparks' origin at the current position; moving the node afterwards does not take
    // them along.
    burst->initSparks();
    burst->setPosition({800, 500});
    driver.scene().addChild(burst);
    burst->updateWithNoTime();
    EXPECT_GT(driver.pixelAt({400, 300}).r, 200);
    EXPECT_EQ(driver.pixelAt({800, 500}).r, 0);
}

} // namespace
} // namespace vq::test
