/*
 * Steps a player through three animations of known length and checks which one is current and at
 * what time. Queued entries follow one another, time left over from one is passed to the next, and
 * play() throws the queue away.
 */
#include "engine/skeleton/AnimationPlayer.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

const SkeletonAnimation SHORT{"short", 0.5f, {}};
const SkeletonAnimation LONG{"long", 2, {}};
const SkeletonAnimation IDLE{"idle", 1, {}};

void expectPlaying(const AnimationPlayer& player, const SkeletonAnimation& animation, float time) {
    EXPECT_EQ(player.current().animation->name, animation.name);
    EXPECT_NEAR(player.current().time(), time, 1e-4);
}

TEST(AnimationPlayer, ADelayCountsFromTheStartOfTheOneBeforeAndNoTimeIsLost) {
    AnimationPlayer player;
    player.play(SHORT, false);
    // LONG starts 1 second after SHORT started, not after it ended. Until then SHORT holds its
    // last pose at 0.5.
    player.queue(LONG, false, 1);
    player.queue(IDLE, true, 0);
    player.advance(0.9f);
    expectPlaying(player, SHORT, 0.5f);
    player.advance(0.2f);
    expectPlaying(player, LONG, 0.1f);
    // The total is now 4.25. LONG ran from 1 to 3, so IDLE has played 1.25 and is 0.25 into its
    // second loop.
    player.advance(3.15f);
    expectPlaying(player, IDLE, 0.25f);
}

TEST(AnimationPlayer, ALoopIsPlayedThroughBeforeTheNextAndPlayingDropsTheQueue) {
    AnimationPlayer player;
    player.play(IDLE, true);
    player.advance(2.5f);
    // Queued in the middle of the third loop, which ends at 3, so LONG is 0.1 in when the total
    // reaches 3.1.
    player.queue(LONG, false, 0);
    player.advance(0.4f);
    expectPlaying(player, IDLE, 0.9f);
    player.advance(0.2f);
    expectPlaying(player, LONG, 0.1f);

    player.queue(IDLE, true, 0);
    player.play(SHORT, false);
    player.advance(5);
    expectPlaying(player, SHORT, 0.5f);
}

TEST(AnimationPlayer, EveryLoopCompletesButASinglePlayOnlyOnce) {
    AnimationPlayer player;
    int completions = 0;
    player.completed = [&] { ++completions; };
    player.play(IDLE, true);
    player.advance(3.5f);
    EXPECT_EQ(completions, 3);
    player.play(SHORT, false);
    player.advance(2);
    player.advance(2);
    EXPECT_EQ(completions, 4);
}

TEST(AnimationPlayer, TheListenerMayClearItselfAndChangeTheAnimation) {
    AnimationPlayer player;
    player.completed = [&player, next = std::make_shared<const SkeletonAnimation*>(&IDLE)] {
        // Clearing the listener from inside must not destroy the running function, since its
        // captures are used on the next line. The 1.25 seconds SHORT did not need go to the
        // animation started here.
        player.completed = nullptr;
        player.play(**next, true);
    };
    player.play(SHORT, false);
    player.advance(1.75f);
    expectPlaying(player, IDLE, 0.25f);
}

} // namespace
} // namespace engine
