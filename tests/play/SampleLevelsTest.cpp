// Plays every level of the baked site, as it comes out of its package.

#include "core/DataManager.h"
#include "engine/io/Files.h"
#include "frontend/download/LevelPackage.h"
#include "support/BattleDriver.h"
#include "support/StickRecording.h"

#include <gtest/gtest.h>

using namespace engine;

namespace vq::test {
namespace {

// Each seed is a separate battle, so a solution has to win with seeds 1, 2 and 3 and not by one
// lucky run.
constexpr unsigned SEEDS = 3;
constexpr double BATTLE_SECONDS = 120;

class SampleLevel : public testing::TestWithParam<std::string> {
protected:
    /// `solution` is a folder, or empty to do nothing at all.
    static BattleState play(const std::string& solution, unsigned seed) {
        const std::string& key = GetParam();
        BattleDriver game({.seed = seed});
        const TempFolder unpacked;
        const auto package = LevelPackage::open(files::read("site/level/" + key + ".zip").value(), key);
        EXPECT_EQ(package.value().install(unpacked.path()), std::error_code());
        installLevel(unpacked.path() + key, solution);
        game.open();
        game.start();
        // The empty folder is tested first because the waiting run has no recording to load, even
        // on a level that is steered. A level that is not steered needs no input either, as its
        // robots fight by their programs.
        if (solution.empty() || !DataManager::getInstance()->userControlMap)
            return game.finish(BATTLE_SECONDS);
        return StickRecording::load(solution + "/input.txt").play(game, BATTLE_SECONDS);
    }
};

TEST_P(SampleLevel, isWonByItsSolutionAndNotByWaiting) {
    // A level that is won by waiting would prove nothing about its solution.
    EXPECT_EQ(play("", 1), BATTLE_LOST);
    for (unsigned seed = 1; seed <= SEEDS; ++seed)
        EXPECT_EQ(play(sourcePath("content/site/levels/" + GetParam() + "/solution"), seed), BATTLE_WON) << seed;
}

// The folder name becomes the test's name, in which gtest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, SampleLevel, testing::ValuesIn(files::list(sourcePath("content/site/levels"))),
                         [](const auto& level) { return level.param; });

} // namespace
} // namespace vq::test
