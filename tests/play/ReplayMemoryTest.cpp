#include "battle/BattleLayer.h"
#include "engine/base/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/NodeCount.h"
#include "support/Campaign.h"
#include "support/HudTouches.h"
#include "support/Solution.h"

#include <gtest/gtest.h>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace engine;

namespace vq::test {
namespace {

constexpr int LEVEL = 30;
/// Until the caches of sounds, skeletons, glyphs and the driver's compiled shaders are full.
constexpr int WARM_UP_REPLAYS = 5;
constexpr int REPLAYS = 50;
/// The graphics driver and the allocator wobble by less: up to 13 KB between two replays on a machine busy with
/// other builds, where the sound and save threads lag behind. One lost battle, picture or sound is far more.
constexpr std::ptrdiff_t HEAP_SLACK_PER_REPLAY = 16 << 10;

struct Footprint {
    int nodes = liveNodeCount();
    std::size_t textures = textureCache().size();
    /// With the software renderer this includes every texture and buffer.
#ifdef __SANITIZE_ADDRESS__
    std::size_t heapBytes = __sanitizer_get_current_allocated_bytes();
#else
    std::size_t heapBytes = mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
};

/// Fights the same battle, with the live view open and a look at the help, and replays it from its result.
/// Gives the footprint at each result, by when the battle's pictures are no longer being decoded.
std::vector<Footprint> replay(GameDriver& game, int times) {
    std::vector<Footprint> footprints;
    footprints.reserve(times);
    for (int i = 0; i < times; ++i) {
        fixRandomSeed(1);
        selectRobot(game);
        game.tap("button_tips");
        game.tap("Button_Close");
        game.tap("button_play");
        game.wait(8);
        game.draw();
        waitForResult(game, 120);
        game.draw();
        footprints.emplace_back();
        game.tap("button_replay");
        waitForScreen(game);
        EXPECT_EQ(BattleLayer::_instance->state, BATTLE_EDITING);
        game.takeSounds();
    }
    return footprints;
}

TEST(Replays, doNotMakeTheMemoryGrow) {
    GameDriver game({.pixels = {320, 180}});
    storePrograms(LEVEL, solutionOf(LEVEL));
    enterBattle(game);
    replay(game, WARM_UP_REPLAYS);
    const Footprint before;

    const std::vector<Footprint> results = replay(game, REPLAYS);

    const Footprint after;
    EXPECT_EQ(after.nodes, before.nodes);
    EXPECT_EQ(after.textures, before.textures);

    // A leak shows in every replay. The median ignores what a decoding thread or a cache takes only once.
    std::vector<std::ptrdiff_t> growth;
    for (std::size_t i = 1; i < results.size(); ++i)
        growth.push_back(static_cast<std::ptrdiff_t>(results[i].heapBytes - results[i - 1].heapBytes));
    std::ranges::sort(growth);
    EXPECT_LE(growth[growth.size() / 2], HEAP_SLACK_PER_REPLAY) << testing::PrintToString(growth);
}

} // namespace
} // namespace vq::test
