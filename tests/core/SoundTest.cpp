/*
 * Starts sounds and music through the shared SoundManager and compares the files started, or the
 * samples recorded, with what was asked for. takeSounds hands over the files started since its
 * last call, so a check covers just the steps before it and the order of calls within a test
 * matters.
 */
#include "CoreFixture.h"
#include "core/GameApplication.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/Mixer.h"
#include "support/SoundRecorder.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace vq::test {
namespace {

class Sound : public CoreFixture {
protected:
    // Drops whatever the fixture's start has played, so that a test's first takeSounds lists its
    // own sounds alone.
    Sound() { game.takeSounds(); }

    SoundManager& sound = *SoundManager::getInstance();
};

TEST_F(Sound, everyIdPlaysTheFileOfItsName) {
    for (int id = 0; id < SOUND_COUNT; ++id)
        EXPECT_TRUE(playSound(SoundId{id})) << id;
    const auto files = game.takeSounds();
    EXPECT_EQ(files.at(SOUND_MISSON_START_1), "sounds/misson_start_1.mp3");
    EXPECT_EQ(files.at(SOUND_OP_WALK), "sounds/op_walk.mp3");

    EXPECT_FALSE(playSound(SOUND_COUNT));
    sound.soundOff = true;
    EXPECT_FALSE(playSound(SOUND_BUTTON_1));
    EXPECT_THAT(game.takeSounds(), IsEmpty());
}

TEST_F(Sound, musicRestartsOnlyWhenForced) {
    sound.playBackgroundMusic(MUSIC_THEME2_2);
    sound.playBackgroundMusic(MUSIC_THEME2_2);
    EXPECT_THAT(game.takeSounds(), ElementsAre("sounds/musics/theme2_2.mp3"));

    int stopped = 0;
    const auto counter = engine::EVENT_SOUND_STOPPED.listen([&](engine::Channel) { ++stopped; });
    sound.musicOff = true;
    sound.playBackgroundMusic(MUSIC_THEME3_2);
    EXPECT_EQ(stopped, 1);
    // The piece asked for while music was off already counts as the current one, so asking again
    // starts nothing until the call is forced.
    sound.musicOff = false;
    sound.playBackgroundMusic(MUSIC_THEME3_2);
    EXPECT_THAT(game.takeSounds(), IsEmpty());
    sound.playBackgroundMusic(MUSIC_THEME3_2, true, true);
    EXPECT_THAT(game.takeSounds(), ElementsAre("sounds/musics/theme3_2.mp3"));
}

TEST_F(Sound, anUnknownMusicIsEitherMenuPiece) {
    for (int id = 11; id < 31; ++id)
        sound.playBackgroundMusic(MusicId{id});
    const auto files = game.takeSounds();
    EXPECT_THAT(std::set(files.begin(), files.end()),
                ElementsAre("sounds/musics/main_scene.mp3", "sounds/musics/main_theme.mp3"));
}

TEST_F(Sound, theBackgroundIsSilentAndTheForegroundPlaysOn) {
    SoundRecorder recorder;
    sound.playBackgroundMusic(MUSIC_THEME1);
    sound.playSound(SOUND_OP_WALK, true);
    game.application().enterBackground();
    EXPECT_EQ(recorder.currentPeak(), 0);

    game.application().enterForeground();
    // There are two samples per moment, hence the division by 2 to get seconds. The last
    // SAMPLE_RATE * 2 / 3 samples are thus a third of a second, which lies within the half second
    // recorded after the return.
    const auto pausedFor = static_cast<double>(recorder.waitFor(0).size()) / 2 / engine::Mixer::SAMPLE_RATE;
    const std::vector<float> heard = recorder.waitFor(pausedFor + 0.5);
    EXPECT_GT(std::ranges::max(std::span(heard).last(engine::Mixer::SAMPLE_RATE * 2 / 3)), 0.01f);
}

} // namespace
} // namespace vq::test
