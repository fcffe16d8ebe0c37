/*
 * Plays sounds of constant level and reads back what the mixer puts out. Levels simply add up, so
 * the measured peak tells which sounds are audible: 0.1 and 0.2 together give 0.3. The fixture
 * writes its sounds to a temporary folder and opens one mixer per test. The Limiter, which keeps
 * loud sums under a ceiling, is also tested alone on a computed tone.
 */
#include "engine/audio/Mixer.h"
#include "engine/audio/Limiter.h"
#include "support/Driver.h"
#include "support/SoundRecorder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace vq::test {
namespace {

using namespace engine;

constexpr float TOLERANCE = 0.002f;

/// A mono WAV file that holds one level, so that the output's level tells which sounds are playing.
std::string steadyWav(float level, int frames) {
    std::string bytes;
    // WAV numbers are little-endian, so the lowest byte goes first.
    const auto put = [&](int value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(value >> 8 * i);
    };
    bytes += "RIFF";
    // The size left after this field: 36 bytes of header and two for each sample.
    put(36 + 2 * frames, 4);
    bytes += "WAVEfmt ";
    // The format block: its length, plain PCM, one channel, frames per second, bytes per second,
    // bytes per frame and bits per sample.
    for (const auto& [value, size] :
         {std::pair{16, 4}, {1, 2}, {1, 2}, {Mixer::SAMPLE_RATE, 4}, {2 * Mixer::SAMPLE_RATE, 4}, {2, 2}, {16, 2}})
        put(value, size);
    bytes += "data";
    put(2 * frames, 4);
    for (int i = 0; i < frames; ++i)
        put(static_cast<int>(level * 32767), 2);
    return bytes;
}

class MixerTest : public testing::Test {
protected:
    EffectHandle effect(float level, int frames = 500) {
        // Every call overwrites the same file, so loadEffect must read it afresh and not go by the
        // path.
        return mixer->loadEffect(folder.write("effect.wav", steadyWav(level, frames))).value();
    }
    Channel playMusic(float level, float volume = 1) {
        return mixer->playMusic(folder.write("music.wav", steadyWav(level, 5000)), true, volume);
    }

    Driver driver;
    TempFolder folder;
    std::unique_ptr<Mixer> mixer = Mixer::open();
    SoundRecorder recorder;
};

TEST_F(MixerTest, AnEffectPlaysWholeOnceAndItsHandleIsThenHarmless) {
    const Channel first = mixer->playEffect(effect(0.25f), false);
    // The first reading may still contain the effect and is not checked; the second has to be
    // silent.
    recorder.currentPeak();
    EXPECT_EQ(recorder.currentPeak(), 0);
    // Each of the 500 mono frames appears once on the left and once on the right. Any fade at the
    // start or end would lower the count.
    EXPECT_EQ(std::ranges::count_if(recorder.waitFor(0), [](float sample) { return sample > 0.24f; }), 2 * 500);
    EXPECT_FALSE(mixer->isPlaying(first));

    const Channel reusing = mixer->playEffect(effect(0.1f), true);
    // The new sound may have taken the place of the finished one. The old handle and an empty one
    // must not affect it.
    mixer->stop(first);
    mixer->setPaused(first, true);
    mixer->stop({});
    EXPECT_NEAR(recorder.currentPeak(), 0.1f, TOLERANCE);
    mixer->stop(reusing);
    EXPECT_EQ(recorder.currentPeak(), 0);
}

TEST_F(MixerTest, PausingAndStoppingAllIncludesTheMusic) {
    mixer->playEffect(effect(0.1f), true);
    const Channel music = playMusic(0.4f, 0.5f);
    // The effect's 0.1 plus the music's 0.4 at half volume.
    EXPECT_NEAR(recorder.currentPeak(), 0.3f, TOLERANCE);
    mixer->setAllPaused(true);
    EXPECT_EQ(recorder.currentPeak(), 0);
    mixer->setPaused(music, false);
    EXPECT_NEAR(recorder.currentPeak(), 0.2f, TOLERANCE);

    mixer->setSuspended(true);
    EXPECT_EQ(recorder.currentPeak(), 0);
    // Ending the suspension restores what was there before: the effect is still paused, so the
    // level is 0.2 and not 0.3.
    mixer->setSuspended(false);
    EXPECT_NEAR(recorder.currentPeak(), 0.2f, TOLERANCE);

    mixer->setAllPaused(false);
    EXPECT_NEAR(recorder.currentPeak(), 0.3f, TOLERANCE);
    mixer->stopAll();
    EXPECT_EQ(recorder.currentPeak(), 0);
}

TEST_F(MixerTest, NewMusicReplacesPausedMusicAndPlays) {
    const Channel old = playMusic(0.4f);
    mixer->setPaused(old, true);
    playMusic(0.1f);
    mixer->stop(old);
    EXPECT_NEAR(recorder.currentPeak(), 0.1f, TOLERANCE);
}

TEST_F(MixerTest, ASoundCutOffOrResumedInTheMiddleGlidesInsteadOfClicking) {
    const Channel music = playMusic(0.4f);
    const Channel hum = mixer->playEffect(effect(0.3f, Mixer::SAMPLE_RATE * 20), true);
    EXPECT_NEAR(recorder.currentPeak(), 0.7f, TOLERANCE);
    // Only what comes after this point is examined, so the start of the two sounds does not count.
    const std::size_t from = recorder.waitFor(0).size();

    mixer->setPaused(music, true);
    EXPECT_NEAR(recorder.currentPeak(), 0.3f, TOLERANCE);
    mixer->setPaused(music, false);
    EXPECT_NEAR(recorder.currentPeak(), 0.7f, TOLERANCE);
    mixer->stop(hum);
    mixer->stop(music);
    EXPECT_EQ(recorder.currentPeak(), 0);

    const std::vector<float> heard = recorder.waitFor(0);
    float largestStep = 0;
    // The channels alternate, so the previous sample of the same one is two back. Dropping 0.4 in
    // steps below 0.01 takes more than 40 frames.
    for (std::size_t i = from; i < heard.size(); ++i)
        largestStep = std::max(largestStep, std::abs(heard[i] - heard[i - 2]));
    EXPECT_LT(largestStep, 0.01f);
}

TEST_F(MixerTest, AFullMixerDropsItsOldestPassingEffectAndStaysBelowFullScale) {
    const EffectHandle loud = effect(0.8f, Mixer::SAMPLE_RATE * 20);
    const Channel music = playMusic(0.5f);
    const Channel looping = mixer->playEffect(loud, true);
    const Channel oldest = mixer->playEffect(loud, false);
    // Starts at 3 for the music, the loop and the oldest effect, and fills the remaining channels.
    for (int playing = 3; playing < Mixer::CHANNEL_COUNT; ++playing)
        ASSERT_TRUE(mixer->playEffect(loud, false));
    EXPECT_TRUE(mixer->isPlaying(oldest));

    EXPECT_TRUE(mixer->playEffect(loud, false));
    EXPECT_FALSE(mixer->isPlaying(oldest));
    EXPECT_TRUE(mixer->isPlaying(looping) && mixer->isPlaying(music));
    // The music and one effect alone would reach 1.3, so the limiter has to act.
    EXPECT_NEAR(recorder.currentPeak(), Limiter::CEILING, TOLERANCE);
}

TEST_F(MixerTest, AVolleyOfOneEffectIsHeardOnceForAsLongAsAnyOfItPlays) {
    constexpr int SHOTS = 20;
    const EffectHandle shot = effect(0.2f, Mixer::SAMPLE_RATE * 20);
    // An effect that was started and stopped must not make the volley silent by counting as
    // already playing.
    mixer->stop(mixer->playEffect(shot, false));
    playMusic(0.1f);
    std::vector<Channel> volley;
    while (volley.size() < SHOTS)
        volley.push_back(mixer->playEffect(shot, false));
    // The sound thread may take a buffer in the middle of the volley, and so split it.
    EXPECT_THAT(recorder.currentPeak(), testing::AllOf(testing::Gt(0.29f), testing::Lt(0.71f)));

    // The last shot alone must keep the sound going, at 0.1 + 0.2. A shot fired later is heard as
    // a second one, giving 0.5.
    for (int i = 0; i < SHOTS - 1; ++i)
        mixer->stop(volley[i]);
    EXPECT_NEAR(recorder.currentPeak(), 0.3f, TOLERANCE);
    mixer->playEffect(shot, false);
    EXPECT_NEAR(recorder.currentPeak(), 0.5f, TOLERANCE);
}

TEST_F(MixerTest, BadFilesAreReportedAndStaySilent) {
    EXPECT_FALSE(mixer->loadEffect("file:///android_asset/sounds/none.mp3"));
    EXPECT_FALSE(mixer->playMusic(folder.path() + "none.mp3", true));
    // This file exists, so loading yields a handle and the failure comes only when it is played.
    EXPECT_FALSE(mixer->playEffect(mixer->loadEffect(folder.write("text.mp3", "no sound")).value(), false));
    EXPECT_EQ(driver.takeProblems().size(), 3U);
    EXPECT_THAT(driver.takeSounds(), testing::IsEmpty());
}

TEST_F(MixerTest, ThereIsNoMixerWithoutADevice) {
    mixer.reset();
    const char* given = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string, because the pointer from getenv may not survive the setenv below.
    const std::optional<std::string> before = given ? std::optional<std::string>(given) : std::nullopt;
    setenv("SDL_AUDIODRIVER", "none of that name", 1);
    // Not an ASSERT, which would leave the test before the variable is restored.
    EXPECT_EQ(Mixer::open(), nullptr);
    if (before)
        setenv("SDL_AUDIODRIVER", before->c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

TEST(Limiter, TurnsALoudToneDownWithoutBendingItAndRecovers) {
    constexpr std::size_t LOUD_FROM = 2000;
    constexpr std::size_t LOUD_TO = 8000;
    std::vector<float> input;
    // Two equal samples per frame make it stereo. The tone has amplitude 6 between the two marks
    // and 0.5 elsewhere.
    for (std::size_t frame = 0; frame < 2 * Mixer::SAMPLE_RATE; ++frame)
        input.insert(input.end(), 2, (frame >= LOUD_FROM && frame < LOUD_TO ? 6 : 0.5f) * std::sin(float(frame) / 100));
    std::vector<float> output = input;
    Limiter().process(output);

    // The output lags by LOOK_AHEAD frames, so each frame is compared with the one it came from.
    const auto gainAt = [&](std::size_t frame) { return output[2 * (frame + Limiter::LOOK_AHEAD)] / input[2 * frame]; };
    EXPECT_LE(std::max(std::ranges::max(output), -std::ranges::min(output)), Limiter::CEILING + 1e-4f);
    EXPECT_EQ(gainAt(LOUD_FROM / 2), 1);
    // After 400 frames to settle, the gain must stay constant through the whole wave; one that
    // followed the curve would distort it.
    for (std::size_t frame = LOUD_FROM + 400; frame < LOUD_TO; ++frame)
        ASSERT_NEAR(gainAt(frame), Limiter::CEILING / 6, 1e-4f) << frame;
    EXPECT_EQ(gainAt(Mixer::SAMPLE_RATE * 3 / 2), 1);
}

} // namespace
} // namespace vq::test
