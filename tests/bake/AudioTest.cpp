/*
 * Checks the sound baker from score notation to what the player hears. The fixture bakes JSON
 * sources in a folder of its own and decodes the results through SDL_mixer, so pitch, length and
 * loudness are measured on the finished file. One test goes on to record looped music as it plays,
 * and another measures the sounds shipped with the game.
 */
#include "Kitchen.h"
#include "bake/audio/Loudness.h"
#include "bake/audio/Pattern.h"
#include "engine/audio/Mixer.h"
#include "engine/io/Files.h"
#include "support/Driver.h"
#include "support/SoundRecorder.h"

#include <SDL_mixer.h>
#include <fmt/format.h>

namespace vq::test {
namespace {

using namespace bake::audio;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

class AudioTest : public testing::Test {
protected:
    /// As the game's mixer decodes it.
    static Clip decode(const bake::Path& file) {
        // Mix_LoadWAV needs an open mixer and converts to its output format, so the fixture's
        // mixer must be open first, and reading the bytes as Frame holds only while that format
        // matches.
        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
        if (!chunk)
            throw bake::BakeError(file, Mix_GetError());
        const auto* frames = reinterpret_cast<const Frame*>(chunk->abuf);
        return {frames, frames + chunk->alen / sizeof(Frame)};
    }

    bake::BakeResult bakeEffect(int loudness, std::string_view layer) const {
        // Each call overwrites the same source, so one test can bake many variants. Doubled braces
        // come out of fmt::format as single ones.
        kitchen.write("audio/effects/test.json",
                      fmt::format(R"({{"sounds": {{"beep": {{"loudness": {}, "layers": [{}]}}}}}})", loudness, layer));
        return kitchen.bake();
    }

    Driver driver;
    std::unique_ptr<engine::Mixer> mixer = engine::Mixer::open();
    Kitchen kitchen{{{"audio", 1, bake::planAudio}}};
};

TEST(Pattern, SharesBarsAmongWordsAndFollowsTheChords) {
    const std::vector chords{parseChord("C2 E3 G3"), parseChord("Bb1 D3 F#3")};
    // Each bar lasts 2 beats, shared evenly: four words get 0.5 each, two get 1. A4 is 69; 0+7? is
    // C2 (36) plus 7, so 43 at half strength; * gives the chord's notes above the lowest, 52 and
    // 55. The - holds those through the next word, 0.5 + 1 = 1.5. At beat 13 the second chord
    // applies, so 2 is F#3, 54.
    EXPECT_THAT(Pattern("A4 . 0+7? * | - 2/x-12").play(chords, 10, 2),
                ElementsAre(FieldsAre(10, 0.5f, 69, 1), FieldsAre(11, 0.5f, 43, 0.5f), FieldsAre(11.5, 1.5f, 52, 1),
                            FieldsAre(11.5, 1.5f, 55, 1), FieldsAre(13, 1, 54, 1), FieldsAre(13, 1, 48, 1)));
}

TEST(Loudness, ReadsTheStandardsReferenceTone) {
    Clip tone;
    for (int i = 0; i < SAMPLE_RATE; ++i)
        tone.push_back({float(std::sin(2 * std::numbers::pi * 997 * i / SAMPLE_RATE)), 0});
    // Adds two seconds of default frames after the one-second tone. Averaged over all three, the
    // level would be about 4.8 dB lower, so the silence must not count.
    tone.resize(3 * tone.size());
    EXPECT_NEAR(Loudness::of(tone).average, -3.01f, 0.1f);
}

TEST_F(AudioTest, AnEffectHasItsPitchLengthAndLoudness) {
    ASSERT_THAT(
        bakeEffect(-20, R"({"instrument": {"envelope": [0.01, 0.1, 1, 0.01]}, "notes": "A4", "step": 1})").errors,
        testing::IsEmpty());
    const Clip clip = decode(kitchen.res() / "sounds/beep.mp3");
    EXPECT_NEAR(double(clip.size()) / SAMPLE_RATE, 1.02, 0.02);
    EXPECT_NEAR(Loudness::of(clip).loudest, -20, 0.3f);
    // Counts upward zero crossings, one per cycle: A4 is 440 Hz, so half a second holds 220.
    int rises = 0;
    for (std::size_t i = framesIn(0.25); i < framesIn(0.75); ++i)
        rises += clip[i - 1].left < 0 && clip[i].left >= 0;
    EXPECT_NEAR(rises, 220, 1);
}

TEST_F(AudioTest, RefusesBadSounds) {
    // Each case must give exactly one error. The first four fail by how they sound, the last three
    // by what is written.
    const std::tuple<int, const char*, const char*> cases[] = {
        {-20, R"({"instrument": {"envelope": [0.01, 1]}, "notes": "."})", "beep: it is silent"},
        {0, R"({"instrument": {"envelope": [0.01, 0.1]}})", "beep: it clips"},
        {-12, R"({"instrument": {"wave": "noise", "envelope": [0, 1]}})", "beep: it starts with a click"},
        {-12, R"({"instrument": {"envelope": [0.01, 1, 1, 0]}})", "beep: it ends with a click"},
        {-20, R"({"instrument": {"envelope": [0.01, 1], "lowpas": 300}})", "\"lowpas\" means nothing"},
        {-20, R"({"instrument": {"envelope": [0.01, 1]}, "notes": "H4"})", "\"H4\" is not a note"},
        {-20, R"({"instrument": "kazoo"})", "no instrument \"kazoo\""},
    };
    for (const auto& [loudness, layer, reason] : cases)
        EXPECT_THAT(bakeEffect(loudness, layer).errors, ElementsAre(AllOf(HasSubstr("test.json"), HasSubstr(reason))));
}

TEST_F(AudioTest, StreamedMusicLoopsWithoutAGapOrAClick) {
    // One beat at tempo 240 lasts 60 / 240 = 0.25 seconds.
    constexpr double LOOP_SECONDS = 0.25;
    kitchen.write("audio/band.json", R"({"instruments": {"hum": {"envelope": [0.1, 1, 1, 1]}}})");
    kitchen.write("audio/music/loop.json", R"({"tempo": 240, "beats": 1, "loop": true, "loudness": -20,
        "chords": {"A": "A2"}, "tracks": {"hum": {"instrument": "hum"}}, "patterns": {"root": "0+12"},
        "sections": [{"chords": "A", "hum": "root"}]})");
    ASSERT_THAT(kitchen.bake().errors, testing::IsEmpty());

    mixer->playMusic((kitchen.res() / "sounds/musics/loop.mp3").string(), true);
    const std::vector<float> heard = SoundRecorder().waitFor(3 * LOOP_SECONDS);
    const float peak = std::ranges::max(heard);
    // Samples are interleaved left and right, hence twice the frames, and i - 2 is the same
    // channel one frame earlier.
    const std::size_t period = 2 * framesIn(LOOP_SECONDS);
    // Silence would pass both comparisons below.
    ASSERT_GT(peak, 0.05f);
    for (std::size_t i = period / 2; i < 2 * period; ++i) {
        ASSERT_NEAR(heard[i], heard[i + period], 1e-3f) << i;
        ASSERT_NEAR(heard[i], heard[i - 2], peak / 10) << i;
    }
}

TEST_F(AudioTest, TheShippedPiecesAreLongEvenAndBelowTheEffects) {
    std::vector<float> pieces;
    std::vector<float> effects;
    for (const bake::Path& file : bake::filesBelow(engine::files::installFolder() + "res/sounds", ".mp3")) {
        SCOPED_TRACE(file);
        const Clip clip = decode(file);
        const Loudness loudness = Loudness::of(clip);
        EXPECT_EQ(faultOf(clip), "");
        if (file.parent_path().filename() == "musics") {
            EXPECT_GE(clip.size(), framesIn(60));
            pieces.push_back(loudness.average);
        } else {
            effects.push_back(loudness.loudest);
        }
    }
    // The counts come first because max and min need a non-empty range; adding or removing a sound
    // means changing them here.
    ASSERT_EQ(pieces.size(), 12U);
    ASSERT_EQ(effects.size(), 49U);
    EXPECT_LT(std::ranges::max(pieces) - std::ranges::min(pieces), 3);
    EXPECT_LT(std::ranges::max(pieces), std::ranges::min(effects));
}

} // namespace
} // namespace vq::test
