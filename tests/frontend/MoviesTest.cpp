/*
 * Plays the opening and ending films in the running game and checks their sounds, pictures,
 * subtitles and ways of skipping them. `Opening` starts its film in the constructor, while the
 * tests of `Ending` start theirs themselves, since some must first set a language or replace the
 * script. Taps and holds go to the middle of the screen. A film that ends asks `TransScene` for
 * the next scene, and the change takes time after that: `hasAskedFor` sees the request, and tests
 * call `waitForScreen` before they look for the new scene.
 */
#include "MenuTest.h"
#include "battle/BattleLayer.h"
#include "core/text/LangManager.h"
#include "engine/audio/Mixer.h"
#include "engine/render/MeshNode.h"
#include "frontend/movies/CreditsScene.h"
#include "frontend/movies/EndingMovieScene.h"
#include "frontend/movies/MovieRobot.h"
#include "frontend/movies/OpeningMovieScene.h"
#include "hud/brief/BriefScript.h"
#include "ui/assistant/ALSCell.h"
#include "ui/assistant/ALSSprite.h"

#include <set>

namespace vq::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class MovieTest : public MenuTest {
protected:
    void tap() { game.tap(visibleSize().center()); }

    // The tests place the limit for a skip between 0.9 and 1.1 seconds of holding.
    void hold(double seconds) {
        game.press(visibleSize().center());
        game.wait(seconds);
        game.release();
    }

    // True as soon as the scene is asked for, which can be while the old one is still fading out.
    static bool hasAskedFor(SceneId scene) { return TransScene::getCurrentSceneId() == scene; }
};

class Opening : public MovieTest {
protected:
    // The level is chosen before the film starts, since the film leads into a battle. Sounds made
    // so far are thrown away, so that a test hears only what follows.
    Opening() {
        data().currentLevelKey = campaignLevelKey(1);
        game.show(OpeningMovieScene::createScene());
        game.takeSounds();
    }

    // Looping sounds that have started and not yet stopped, by serial number. A number still in
    // here after the film is a footstep that nobody silenced.
    std::set<std::uint64_t> loopingEffects;

private:
    // Members are set up before the constructor's body starts the film, so no early loop goes
    // unheard. They are declared after the set and destroyed before it.
    Connection started_ = EVENT_SOUND_STARTED.listen([this](const SoundStarted& sound) {
        // Music loops too, but it is not a leftover of the film and is not counted.
        if (sound.loop && !sound.isMusic)
            loopingEffects.insert(sound.channel.serial);
    });
    Connection stopped_ = EVENT_SOUND_STOPPED.listen([this](Channel channel) { loopingEffects.erase(channel.serial); });
};

TEST_F(Opening, playsItsSoundsOnCueAndEndsInTheBattle) {
    // Three robots come in turn with the same four cues, each round 3 seconds after the last: 2.9,
    // 5.9 and 8.9 for the red light. The accident breaks the pattern.
    const std::pair<double, std::string> cues[] = {
        {1, "born"},         {1, "walk"},     {2.9, "red_light"},     {3.6, "walk"},
        {4, "born"},         {4, "walk"},     {5.9, "red_light"},     {6.6, "walk"},
        {7, "born"},         {7, "walk"},     {8.9, "red_light"},     {9.6, "walk"},
        {10.86, "accident"}, {13.96, "turn"}, {18.36, "green_light"}, {21.36, "walk"}};
    // Taken while all the robots are in the scene. The pointers are used again after the loop but
    // before `waitForScreen`, since the film's nodes may be gone once the battle is shown.
    const std::vector<MovieRobot*> robots = game.all<MovieRobot>();
    std::vector<std::pair<double, std::string>> heard;
    double now = 0;
    // Steps single frames, so each sound can be given the time of its frame. The limit of 30
    // seconds ends the loop if the film never does.
    for (; !hasAskedFor(SCENE_BATTLE) && now < 30; now += Driver::FRAME_SECONDS) {
        game.step();
        for (const std::string& sound : game.takeSounds())
            heard.emplace_back(now, sound);
    }
    // Each step of the script begins on a frame of its own, so the later ones run a little late.
    constexpr double SLACK = 0.15;
    EXPECT_NEAR(now, 23, SLACK);
    // Must stop the test when it fails: the loop below uses the same index for both lists.
    ASSERT_EQ(heard.size(), std::size(cues));
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_NEAR(heard[i].first, cues[i].first, SLACK);
        EXPECT_EQ(heard[i].second, "sounds/op_" + cues[i].second + ".mp3");
    }
    EXPECT_THAT(loopingEffects, IsEmpty());

    ASSERT_EQ(robots.size(), 3);
    EXPECT_NEAR(robots[0]->position().x, 867, 0.1);
    EXPECT_NEAR(robots[1]->position().x, 715, 0.1);
    EXPECT_LT(robots[2]->position().y, 0);
    waitForScreen(game);
    EXPECT_TRUE(game.shown<BattleLayer>());
}

TEST_F(Opening, aTapExplainsAndAHoldSkipsLeavingNoFootsteps) {
    EXPECT_FALSE(game.tryFind("skip_hint"));
    // Two holds of 0.8 seconds do not add up to a skip. They and the Back key bring up the hint
    // and leave the film running.
    hold(0.8);
    hold(0.8);
    game.tapKey(Key::BACK);
    game.wait(0.2);
    EXPECT_EQ(game.find("skip_hint").opacity(), 255);
    EXPECT_FALSE(hasAskedFor(SCENE_BATTLE));

    game.wait(1.5);
    hold(1.1);
    // About 4.4 seconds into the film the first robot has walked on since 3.6 and the second has
    // walked since 4, so two footstep loops are running when the skip begins. Both must have
    // stopped once the battle is shown.
    EXPECT_EQ(loopingEffects.size(), 2);
    waitForScreen(game);
    EXPECT_TRUE(game.shown<BattleLayer>());
    EXPECT_THAT(loopingEffects, IsEmpty());
}

TEST_F(Opening, endingDuringTheFadeOfASkipAsksForOneBattle) {
    // 21.8 + 1.1 is 22.9 seconds, just short of the film's own end at about 23, so that end falls
    // into the fade of the skip. Were the battle asked for twice, it would also be the previous
    // scene.
    game.wait(21.8);
    hold(1.1);
    waitForScreen(game);
    EXPECT_TRUE(game.shown<BattleLayer>());
    EXPECT_NE(TransScene::getPreviousSceneId(), SCENE_BATTLE);
}

TEST_F(Opening, walksKeepStepWithTheirSound) {
    constexpr float SECONDS_PER_FOOTFALL = 0.25f;
    for (const std::string_view walk : {"left_3", "left_2", "down_1"})
        EXPECT_EQ(game.shown<MovieRobot>()->duration(walk), 2 * SECONDS_PER_FOOTFALL) << walk;
}

class Ending : public MovieTest {
protected:
    void playUntilSubtitles(std::string_view script) {
        // Has to come before the scene is created. Only the English script is replaced, so this
        // works for a game running in English.
        replaceResource("movie/ending_en.json", script);
        game.show(EndingMovieScene::createScene());
        game.wait(24.05);
    }

    // Gives "" when no subtitle is on the screen, so that tests can compare it directly.
    [[nodiscard]] std::string subtitle() const { return game.tryFind("subtitle") ? textIn("subtitle") : ""; }
};

TEST_F(Ending, theCoreRisesWhileThePictureTremblesAndThenAllIsStill) {
    game.show(EndingMovieScene::createScene());
    const Node& movie = *game.shown<EndingMovieScene>();
    const Node& core = *game.shown<MeshNode>();
    EXPECT_LT(core.position().y, 0);
    // The trembling moves the whole scene off its origin, so any other position counts as shaken.
    const auto isShaken = [&] { return movie.position() != Vec2{}; };
    // Still for the first 1.9 seconds, then trembling within the next half second.
    EXPECT_FALSE(game.waitUntil(isShaken, 1.9));
    EXPECT_TRUE(game.waitUntil(isShaken, 0.5));

    game.wait(21.5);
    EXPECT_FALSE(isShaken());
    EXPECT_NEAR(core.position().y, 396, 0.1);
    // A point 50 units below the core's centre, where its eye must be lit: red and green both
    // above 200.
    const Color4 eye = game.pixelAt(core.position() - Vec2{0, 50});
    EXPECT_GT(std::min(eye.r, eye.g), 200);
}

TEST_F(Ending, everyLanguageIsReadToTheCreditsWithItsLinesOnScreen) {
    std::set<int> lineCounts;
    for (const LangId lang : {LANG_EN, LANG_CH, LANG_CT}) {
        LangManager::getInstance()->setLang(lang);
        goTo(game, SCENE_ENDING_MOVIE);
        game.wait(22);
        int lines = 0;
        // Ends when no new subtitle comes for 3 seconds. The pause of 0.4 seconds lets a line
        // settle, because a tap that comes too early is ignored.
        for (; game.waitUntil([&] { return game.tryFind("subtitle"); }, 3); ++lines) {
            game.wait(0.4);
            const Rect box = game.find("subtitle").boundingBox();
            EXPECT_TRUE(box.minX() > 30 && box.maxX() < 1250 && box.minY() > 85 && box.maxY() < 635) << subtitle();
            tap();
        }
        lineCounts.insert(lines);
        EXPECT_TRUE(game.waitUntil([&] { return game.shown<CreditsScene>(); }));
    }
    // A set keeps equal numbers once, so a single element means that all three languages have the
    // same number of lines; that number must not be zero.
    EXPECT_THAT(lineCounts, ElementsAre(testing::Gt(0)));
}

// A screen wider than the picture cuts off its top, where the Core speaks. The assistant is seen beside the robot from
// the start, and under its own lines when it speaks.
TEST(EndingOnAWideScreen, everyLineStaysWholeOnScreenAndTheAssistantIsLitBelowItsOwn) {
    GameDriver game{{.pixels = {1920, 800}}};
    game.show(EndingMovieScene::createScene());
    const auto& assistant = *game.shown<ALSSprite>();
    const auto litCells = [&] { return std::ranges::count_if(assistant.cells(), &ALSCell::isLit); };
    game.wait(5);
    // Its smile at least: a blink may close its eyes.
    EXPECT_GE(litCells(), 7);
    EXPECT_NEAR(assistant.toWorld(assistant.homePos()).x, visibleSize().width / 2, 150);
    game.wait(17);
    int assistantLines = 0;
    while (game.waitUntil([&] { return game.tryFind("subtitle"); }, 3)) {
        game.wait(0.4);
        const Node& lines = *game.find("subtitle").parent();
        // The first child of the subtitle's parent is the box around the line. Its corners are
        // turned into world coordinates, since the parent need not sit at the screen's origin.
        const Rect box = lines.children().front()->boundingBox();
        const Vec2 low = lines.toWorld(box.origin);
        const Vec2 high = lines.toWorld(box.origin + Vec2{box.size.width, box.size.height});
        const std::string said = game.find<Text>("subtitle").text();
        EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= visibleSize().width && high.y <= visibleSize().height)
            << said;
        // The assistant's lines are known by the name at their start. It must then stand below the
        // box, centred on it to within 2 units.
        if (said.starts_with("THE HELP SYSTEM")) {
            ++assistantLines;
            const Vec2 home = assistant.toWorld(assistant.homePos());
            EXPECT_NEAR(home.x, (low.x + high.x) / 2, 2);
            EXPECT_LT(home.y, low.y);
            EXPECT_GE(litCells(), 7);
        }
        game.tap(visibleSize().center());
    }
    // Without this count the checks inside the branch could pass by never being reached.
    EXPECT_EQ(assistantLines, 3);
}

TEST_F(Ending, aLineWaitsForATapThatIsNotTooEarlyAndAPauseDoesNot) {
    // "one" waits for a tap well beyond its 2 seconds, the camera step passes by itself after 3,
    // and a text without a duration does not stay. The last line therefore comes up with no
    // further tap.
    playUntilSubtitles(R"([{"type": "text", "text": "one", "duration": 2}, {"type": "camera", "duration": 3},
                           {"type": "text", "text": "gone at once"},
                           {"type": "text", "text": "dim", "duration": 0.8}])");
    // Comes at the very start of the line and must not count: ten seconds later the line is still
    // there at full opacity.
    tap();
    game.wait(10);
    EXPECT_EQ(subtitle(), "one");
    EXPECT_EQ(game.find("subtitle").displayedOpacity(), 255);
    tap();
    game.wait(2.8);
    EXPECT_EQ(subtitle(), "");
    game.wait(5);
    EXPECT_EQ(subtitle(), "dim");
    // Its clock stands where a tap may take it away, with what was left of it then.
    EXPECT_NEAR(game.find("subtitle").displayedOpacity(), (0.8f - BriefNode::SETTLE_SECONDS) * 255, 5);
}

TEST_F(Ending, noPauseHoldsTheScreenForLong) {
    playUntilSubtitles(R"([{"type": "pause", "duration": 1e308}, {"type": "text", "text": "after", "duration": 2}])");
    // The absurd duration is cut to `LONGEST_SECONDS`; half a second more is enough for the next
    // line to appear.
    game.wait(BriefNode::LONGEST_SECONDS + 0.5);
    EXPECT_EQ(subtitle(), "after");
}

TEST_F(Ending, aHoldSkipsToTheCredits) {
    goTo(game, SCENE_ENDING_MOVIE);
    // Neither a hold that is a little too short nor the Back key leaves the film.
    hold(0.9);
    game.tapKey(Key::BACK);
    EXPECT_TRUE(hasAskedFor(SCENE_ENDING_MOVIE));
    hold(1.1);
    waitForScreen(game);
    EXPECT_TRUE(game.shown<CreditsScene>());
}

TEST_F(Ending, aDamagedScriptGoesStraightToTheLastFadeWhichCannotBeSkipped) {
    playUntilSubtitles("[{");
    // Far longer than a skip needs, yet the credits are not asked for. With no readable script the
    // last fade is already running, almost black after 4.8 seconds, and it asks for them itself
    // shortly after.
    hold(4.8);
    EXPECT_FALSE(hasAskedFor(SCENE_CREDITS));
    EXPECT_LT(game.pixelAt({640, 346}).r, 20);
    game.wait(0.3);
    EXPECT_TRUE(hasAskedFor(SCENE_CREDITS));
}

} // namespace
} // namespace vq::test
