// Random input on every screen and dialog. For a long run, best under the sanitizers:
//
//     VQ_MONKEY_ROUNDS=50 VQ_MONKEY_SEED=1000 play_tests --gtest_filter='*RandomPlay*'

#include "Monkey.h"

#include "Stages.h"
#include "WayBack.h"
#include "core/text/LangManager.h"
#include "engine/scene/NodeCount.h"
#include "support/Soak.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

using namespace engine;

namespace vq::test {
namespace {

constexpr int GESTURES_PER_BOUT = 50;

// Each round makes a new game and takes it through all stages in order. The tally belongs to the
// fixture and so adds up over the rounds.
class RandomPlay : public testing::TestWithParam<DriverOptions> {
protected:
    /// One bout at every stage, all on the same saves.
    void playRound(unsigned seed) {
        DriverOptions options = GetParam();
        options.seed = seed;
        GameDriver game(options);
        Random random(seed);
        // The monkey gets a generator of its own, seeded from the first. The stages therefore draw
        // the same values for a seed, however many the monkey uses up.
        Monkey monkey(game, random.next(), tally);
        const LangId language = LangManager::getInstance()->lang();

        for (const Stage& stage : allStages()) {
            SCOPED_TRACE(fmt::format("seed {}, from stage {}, {}", seed, &stage - allStages().data(), stage.place));
            // The bout before may have switched the language in the options.
            LangManager::getInstance()->setLang(language);
            EXPECT_NO_THROW(stage.enter(game, random));
            EXPECT_EQ(placeName(game), stage.place);

            monkey.play(GESTURES_PER_BOUT);

            // Without a way back the next stages would start from an unknown place, so a failure
            // here ends the round.
            ASSERT_NO_THROW(returnToTitle(game));
            EXPECT_THAT(game.takeProblems(), testing::IsEmpty());
        }
    }

    MonkeyTally tally;
};

TEST_P(RandomPlay, breaksNothingAndAlwaysLeavesAWayBackToTheTitle) {
    const int firstSeed = soakCount("VQ_MONKEY_SEED", static_cast<int>(GetParam().seed));
    const int rounds = soakCount("VQ_MONKEY_ROUNDS", 1);
    // Taken while no game exists. The game of a round is gone when playRound returns, so the count
    // must be the same again.
    const int nodesBefore = liveNodeCount();
    // With seed 1000 and 50 rounds this runs 1000 to 1049, and stops after the first seed that
    // fails.
    for (int seed = firstSeed; seed < firstSeed + rounds && !HasFailure(); ++seed) {
        playRound(seed);
        EXPECT_EQ(liveNodeCount(), nodesBefore) << "nodes outlive the game, seed " << seed;
    }
    if (rounds > 1)
        fmt::print("Gestures: {}\nPlaces: {}\n", tally.gestures, tally.places);
}

// The language is the test's name, so no two rows may share one.
INSTANTIATE_TEST_SUITE_P(Screens, RandomPlay,
                         testing::Values(DriverOptions{.pixels = {640, 360}, .seed = 1},
                                         DriverOptions{.pixels = {480, 360}, .seed = 2, .language = "ch"},
                                         DriverOptions{.pixels = {780, 360}, .seed = 3, .language = "ct"}),
                         [](const auto& info) { return info.param.language; });

} // namespace
} // namespace vq::test
