/*
 * Plays a crowded battle with music on top and checks that the mixed sound stays below the
 * limiter's ceiling without being clipped flat. The battle is moved on in small portions, and the
 * recorder is waited for after each, so that the game and the audio keep pace. The samples are
 * then judged by their peak and by how many of them lie close to it.
 */
#include "core/sound/SoundManager.h"
#include "engine/audio/Limiter.h"
#include "support/BattleDriver.h"
#include "support/SoundRecorder.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace vq::test {
namespace {

/// Two files of every robot type, who open fire in the same step and die within seconds.
TestLevel tenAgainstTen() {
    std::vector<std::string> rows(12, "#.......#");
    rows.front() = rows.back() = "#########";
    TestLevel level(rows);
    // Ten robots a side stand in two columns, one to a row between the walls, while the types go
    // round in sixes. For example, i = 13 is on team 2, of the type after SOLDIER, in column 6 and
    // row 4.
    for (int i = 0; i < 20; ++i) {
        const int team = 1 + i / 10;
        const int type = SOLDIER + i % 6;
        level.robotAt({team == 1 ? 2 : 6, 1 + i % 10}, {.team = team,
                                                        .program = program({{when(ConditionId::SEE_ENEMY), fire()}}),
                                                        .type = type,
                                                        .hp = 6,
                                                        .sight = 1000,
                                                        .bulletId = type == BASTION ? 20 : 1,
                                                        .interval = 0.3f});
    }
    return level;
}

TEST(BattleSound, TenAgainstTenDoesNotDistort) {
    BattleDriver game(tenAgainstTen());
    game.start();
    // The music and the recorder start a tenth of a second before the warm-up ends, so that the
    // opening shots are in the recording.
    game.wait(BattleDriver::WARM_UP_SECONDS - 0.1);
    SoundManager::getInstance()->playBackgroundMusic(MUSIC_THEME3_3);

    SoundRecorder recorder;
    std::vector<float> heard;
    for (int tick = 1; tick <= 60; ++tick) {
        game.step(3);
        // The target time is counted from the start of the recording and grows by three frames
        // each round, 180 frames in all.
        heard = recorder.waitFor(tick * 3 * Driver::FRAME_SECONDS);
    }

    // Shows that the mix was really under load; a quiet battle would pass the checks below without
    // testing the limiter.
    EXPECT_GT(game.takeSounds().size(), 100U);
    for (float& sample : heard)
        sample = std::abs(sample);
    // max() needs at least one sample. The lower bound rules out a silent recording, and the small
    // allowance above the ceiling is for float rounding.
    const float peak = std::ranges::max(heard);
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, engine::Limiter::CEILING + 1e-3f);
    // A wave with its tops cut off would dwell at its peak.
    EXPECT_LT(std::ranges::count_if(heard, [&](float sample) { return sample > 0.99f * peak; }),
              std::ssize(heard) / 1000);
}

} // namespace
} // namespace vq::test
