/*
 * Plays mission briefs written as JSON and checks how captions, camera steps, taps and long holds
 * move them along until the map can be edited. The fixture installs a level, writes the script
 * into it and opens it; the tests then act through simulated touches and game time. Many waits sit
 * just below and just above a limit, such as 0.9 and 1.1 seconds for the hold that skips a brief,
 * so changing a timing in the game means checking these sums again.
 */
#include "HudFixture.h"
#include "engine/widget/RichText.h"
#include "hud/brief/BriefScript.h"

#include <fmt/format.h>

using namespace engine;

namespace vq::test {
namespace {

// `prepare` is separate from `play` so that a test can touch the screen before the level opens.
class MissionBrief : public HudFixture {
protected:
    /// Leaves the brief just begun.
    void play(std::string_view script) {
        prepare(script);
        game.open();
    }
    void prepare(std::string_view script) {
        // The level comes first because the script is written into its folder, and the flag must
        // be set before `open` for the brief to be played.
        installLevel(field().robot('1'));
        writeLevelFile("brief.json", script);
        data().showMissionBrief = true;
    }

    [[nodiscard]] std::string caption() const { return game.find<RichText>("caption").text(); }
    // The end of a brief shows in two things together: the battle is in its editing state and the
    // controls are back.
    static bool isOver() { return battle().state == BATTLE_EDITING && hud().isVisible(); }
};

TEST_F(MissionBrief, missingAndMistypedMembersTakeTheirDefaults) {
    const std::string file = game.dataFolder() + "script.json";
    // Each member of the first step has a wrong type or value and falls back alone: text to empty,
    // emoji 0 to 1, duration to 1. The bare 3 is not dropped but becomes a waiting step, so the
    // count stays at three. A scale of -1 is kept as written.
    files::write(file, R"([{"type": "text", "text": 7, "emoji": 0, "duration": "long"}, 3,
                           {"type": "camera", "x": 1.5, "y": 2, "scale": -1, "duration": 2}])");
    const std::vector<BriefNode> steps = loadBriefScript(file);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(std::tuple(steps[0].type, steps[0].text, steps[0].emoji, steps[0].duration),
              std::tuple(BriefNode::Type::TEXT, "", 1, 1));
    EXPECT_EQ(steps[1].type, BriefNode::Type::WAIT);
    EXPECT_EQ(std::tuple(steps[2].x, steps[2].y, steps[2].scale, steps[2].duration), std::tuple(1.5f, 2, -1, 2));
    // The second argument is the duration for steps without a usable one, so "long" now gives 0
    // instead of 1.
    EXPECT_EQ(loadBriefScript(file, 0)[0].duration, 0);
}

TEST_F(MissionBrief, aCaptionWaitsForATapThatIsNotTooEarly) {
    play(R"([{"type": "text", "text": "One"}, {"type": "text", "text": "<b>Two</b>", "duration": 0.25}, {}])");
    EXPECT_FALSE(isShown("button_back"));
    // This tap comes with the caption's first moment and is ignored for good: five seconds later
    // the caption has still not moved on.
    game.tapAtOnce(GROUND);
    game.wait(5);
    EXPECT_EQ(caption(), "One");

    // The tap lands on a robot, yet it only turns the caption. Had it reached the map as well,
    // `currentRobotId` would no longer be 0.
    game.tap(screenPointOf(game.robot(1)));
    game.step(3);
    EXPECT_EQ(caption(), "Two");
    EXPECT_EQ(data().currentRobotId, 0);
    // The second caption has a duration of 0.25 seconds and goes without a tap. The empty step
    // after it keeps the brief running with no caption shown.
    game.wait(0.6);
    EXPECT_FALSE(isShown("caption"));
    EXPECT_EQ(game.find("caption_box").opacity(), 0);
    EXPECT_TRUE(game.waitUntil(isOver, 1));
}

TEST_F(MissionBrief, theSecondPressOfADoublePressLeavesTheNextCaption) {
    play(R"([{"type": "text", "text": "One"}, {"type": "text", "text": "Two"}, {"type": "text", "text": "Three"}])");
    game.wait(1);
    game.tap(GROUND);
    // The second tap follows 0.35 seconds after the first, too early for the caption that has just
    // appeared. If it counted, the caption would already be "Three" at the first check.
    game.wait(0.35);
    game.tap(GROUND);
    game.wait(1);
    EXPECT_EQ(caption(), "Two");
    game.tap(GROUND);
    game.wait(1);
    EXPECT_EQ(caption(), "Three") << "read, and taken away";
}

TEST_F(MissionBrief, theViewStaysWhereTheScriptLeftIt) {
    play(R"([{"type": "camera", "x": 9, "y": 9, "scale": 1.5, "duration": 2}])");
    // Turning the wheel during the brief must leave no trace: the scale at the end is exactly the
    // 1.5 of the script. The step lasts 2 seconds, so it still runs after 1.9 and is over after
    // 1.9 + 0.3 = 2.2.
    game.wheel(GROUND, 5);
    game.wait(1.9);
    EXPECT_FALSE(isOver());
    game.wait(0.3);
    EXPECT_TRUE(isOver());
    EXPECT_EQ(camera().viewScale(), 1.5f);
    EXPECT_LT(camera().mapContainer().toWorld(field().pointOf('3')).distance({640, 360}), 1);
}

TEST_F(MissionBrief, aDoubleTapTellsHowToSkipAndALongHoldDoes) {
    play(R"([{"type": "camera", "scale": 2, "duration": 30}])");
    game.tap(GROUND);
    // The press comes 0.6 seconds after the tap, too late to make a double tap, and 0.9 seconds of
    // holding is too short to skip. The tap right after the release does bring up the hint, which
    // has faded again three seconds later.
    game.wait(0.6);
    game.press(GROUND);
    game.wait(0.9);
    game.release();
    EXPECT_FALSE(isShown("skip_hint"));
    game.tap(GROUND);
    game.wait(0.3);
    EXPECT_EQ(game.find("skip_hint").opacity(), 255);
    game.wait(3);
    EXPECT_EQ(game.find("skip_hint").opacity(), 0);

    game.press(screenPointOf(game.robot(1)));
    // Held for 0.9 seconds the brief goes on; at 0.9 + 0.2 = 1.1 it is over. Skipping shows the
    // whole map at `fitScale`, not the scale of 2 that the camera was moving to.
    game.wait(0.9);
    EXPECT_FALSE(isOver());
    game.wait(0.2);
    EXPECT_TRUE(isOver());
    game.release();
    EXPECT_EQ(camera().mapContainer().scaleX(), camera().fitScale());
    EXPECT_EQ(data().currentRobotId, 0) << "the end of the hold is no tap";
}

TEST_F(MissionBrief, aLongHoldSkipsWhateverTheBriefIsDoing) {
    // The start times below follow from this script: the camera moves for the first second, "One"
    // then goes after 0.25, and "Two" waits for a tap. As "Two" and "Three" both need one, the
    // brief cannot run out by itself during a hold.
    constexpr const char* SCRIPT = R"([{"type": "camera", "x": 9, "y": 9, "scale": 1.5, "duration": 1},
        {"type": "text", "text": "One", "duration": 0.25}, {"type": "text", "text": "Two"},
        {"type": "text", "text": "Three"}, {"type": "camera", "scale": -1, "duration": 3}, {"duration": 5}])";
    const struct {
        const char* when;
        double after;
        Vec2 where;
    } holds[] = {{"as it opens", 0, GROUND},
                 {"while the camera moves", 0.5, GROUND},
                 {"across a change of caption", 1.1, GROUND},
                 {"while a caption waits", 2, GROUND},
                 {"on the caption box", 2, {640, 131}},
                 {"on a robot", 2, {}}};
    for (const auto& hold : holds) {
        SCOPED_TRACE(hold.when);
        play(SCRIPT);
        game.wait(hold.after);
        // An empty point stands for robot 1. Its place on the screen is looked up at the moment of
        // the press, because the camera has moved by then.
        game.press(hold.where == Vec2{} ? screenPointOf(game.robot(1)) : hold.where);
        // Ten rounds of 0.1 seconds make a hold of one second with the finger slightly off its
        // first point, which must not break it off. The wait below allows for frames that come on
        // top.
        for (int jiggle = 0; jiggle < 10; ++jiggle) {
            game.moveTo((hold.where == Vec2{} ? screenPointOf(game.robot(1)) : hold.where) + Vec2{1, 0});
            game.wait(0.1);
        }
        EXPECT_TRUE(game.waitUntil(isOver, 1.5));
        game.release();
        EXPECT_EQ(camera().mapContainer().scaleX(), camera().fitScale());
    }
}

TEST_F(MissionBrief, aHoldBegunOnTheScreenBeforeCountsFromTheStart) {
    constexpr const char* SCRIPT = R"([{"type": "text", "text": "One"}, {"type": "text", "text": "Two"}])";
    prepare(SCRIPT);
    game.press(GROUND);
    // The finger is already down when the level opens, so the brief sees no new press. The hold
    // still counts, and ends the brief between 0.9 and 1.1 seconds after the opening.
    game.open();
    game.wait(0.9);
    EXPECT_FALSE(isOver());
    game.wait(0.2);
    EXPECT_TRUE(isOver());
    game.release();

    prepare(SCRIPT);
    game.press(GROUND);
    game.open();
    game.release();
    game.wait(0.5);
    // This hold lasts 0.9 seconds and is too short alone; time carried over from the first press
    // would make it skip. Of the two touches only this one turns a caption, from "One" to "Two".
    game.press(GROUND);
    game.wait(0.9);
    game.release();
    game.wait(2);
    EXPECT_FALSE(isOver()) << "a hold that was let go starts again from nothing";
    EXPECT_EQ(caption(), "Two");
}

TEST_F(MissionBrief, aBadScriptStillLeadsToAPlayableMap) {
    for (const char* script :
         {"", "[{", R"({"type": "text"})", "[null, []]",
          R"([{"type": "camera", "x": 3e38, "y": -3e38, "scale": 3e38, "duration": -5}])",
          R"([{"type": "camera", "scale": 0}, {"type": "text", "text": "<font size='", "emoji": 999}])"}) {
        SCOPED_TRACE(script);
        play(script);
        // Frames are really drawn for two steps, so that huge scales and broken markup also pass
        // through drawing and not just through the layout.
        game.setDrawing(true);
        game.step(2);
        game.setDrawing(false);
        readBrief(game);
        game.step();
        EXPECT_TRUE(isOver());
        // Even after a camera target of 3e38 the map must lie under the middle of the screen,
        // where the player can reach it.
        EXPECT_TRUE(camera().mapContainer().boundingBox().contains({640, 360}));
    }
}

TEST_F(MissionBrief, noStepHoldsTheMapForLong) {
    play(R"([{"type": "camera", "x": 3, "y": 3, "duration": 1e308}, {"type": "wait", "duration": 1e308},
             {"type": "text", "text": "tap me", "duration": 1e308}])");
    // The camera step and the wait are each cut to `LONGEST_SECONDS`, so the caption has to appear
    // within twice that, with a second to spare.
    EXPECT_TRUE(game.waitUntil([&] { return isShown("caption"); }, 2 * BriefNode::LONGEST_SECONDS + 1));
    // A caption waits for its tap as ever.
    game.wait(BriefNode::LONGEST_SECONDS + 1);
    EXPECT_EQ(caption(), "tap me");
    game.tap(GROUND);
    EXPECT_TRUE(game.waitUntil(isOver, 1));
}

TEST_F(MissionBrief, markupCannotShowAPictureFromElsewhere) {
    // The picture really exists, so a missing file cannot make the test pass. The script names it
    // by its full path and by a relative one that climbs up first; a screenshot in the caption
    // would make it far higher than the 50 allowed.
    const std::string outside = game.dataFolder() + "outside.png";
    game.saveScreenshot(outside);
    play(fmt::format(R"([{{"type": "text", "text": "a<img src='{0}'/><img src='{1}{0}'/>b"}}])", outside,
                     "../../../../../../../../../../../.."));
    EXPECT_LT(game.find("caption").contentSize().height, 50);
}

} // namespace
} // namespace vq::test
