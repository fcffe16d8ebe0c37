/*
 * Advances a `PlayTimer` by hand beside a running game and checks which notices appear, on which
 * screen, and that the end of the time leads to the title. The timer is built with a limit in
 * minutes and advanced in seconds. A notice is due once the time left is down to 15, 5 or 1
 * minutes, so a timer built with exactly that limit owes one from its first `advance`. Most tests
 * therefore pick the limit by the notice they want, then step the game so that the screen can
 * follow.
 */
#include "host/PlayTimer.h"

#include "core/DataManager.h"
#include "engine/scene/FrameDriver.h"
#include "frontend/main/TitleLayout.h"
#include "frontend/movies/IntroScene.h"
#include "support/Campaign.h"
#include "ui/dialogs/DialogMessageBox.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace vq::test {
namespace {

std::vector<std::string> noticesIn(const GameDriver& game) {
    std::vector<std::string> texts;
    for (DialogMessageBox* box : game.all<DialogMessageBox>())
        texts.push_back(requireNode<Text>(box, "text_message")->text());
    return texts;
}

void runOutOfTime(GameDriver& game) {
    PlayTimer timer(1);
    // No time has to pass: the limit of one minute already equals the last mark. The 60 seconds
    // further down then use it up exactly.
    timer.advance(0);
    game.step();
    EXPECT_THAT(noticesIn(game), testing::Contains("您的游戏时间还剩余1分钟。"));
    timer.advance(60);
    waitForScreen(game);
    EXPECT_TRUE(game.shown<TitleLayout>());
    EXPECT_THAT(noticesIn(game), ElementsAre());
}

TEST(PlayTimer, GivesEachNoticeOnceAndLeavesTheTitleAlone) {
    GameDriver game;
    goTo(game, START_LAYOUT);
    // A limit of 0 means no limit. This timer runs along inside the same count of children, so any
    // box it added would show up as an extra time in `noticeTimes`.
    PlayTimer unlimited(0);
    PlayTimer timer(20);
    std::vector<int> noticeTimes;
    // Runs five minutes past the limit of 20, to show that nothing more happens on the title.
    // Notices at 15, 5 and 1 minutes left fall at 20 - 15 = 5, 20 - 5 = 15 and 20 - 1 = 19
    // minutes.
    for (int second = 1; second <= 25 * 60; ++second) {
        const std::size_t before = game.scene().childCount();
        unlimited.advance(1);
        timer.advance(1);
        if (game.scene().childCount() > before)
            noticeTimes.push_back(second);
    }
    EXPECT_THAT(noticeTimes, ElementsAre(5 * 60, 15 * 60, 19 * 60));
    // Nobody answers the boxes, so all three are still there, in the order they came.
    EXPECT_THAT(noticesIn(game),
                ElementsAre("您的游戏时间还剩余15分钟。", "您的游戏时间还剩余5分钟。", "您的游戏时间还剩余1分钟。"));
    EXPECT_FALSE(frameDriver().isChangingScene());
}

TEST(PlayTimer, ANoticeWaitsForTheScreenThatIsComing) {
    GameDriver game;
    goTo(game, START_LAYOUT);
    // The tap sets off a change of screen while the five-minute notice is already due. Shown on
    // the old screen it would vanish with it; the check wants it exactly once on the new one.
    game.tap("button_options");
    PlayTimer timer(5);
    for (int frame = 0; frame < 120; ++frame) {
        timer.advance(Driver::FRAME_SECONDS);
        game.step();
    }
    EXPECT_THAT(noticesIn(game), ElementsAre("您的游戏时间还剩余5分钟。"));
}

TEST(PlayTimer, ANoticeDueOverTheIntroWaitsOnTheTitleForItsAnswer) {
    GameDriver game;
    giveConsent();
    game.waitForScene();
    ASSERT_TRUE(game.shown<IntroScene>());
    PlayTimer timer(15);
    const auto play = [&](double seconds) {
        for (int frame = 0; frame < seconds / Driver::FRAME_SECONDS; ++frame) {
            timer.advance(Driver::FRAME_SECONDS);
            game.step();
        }
    };
    // The notice is due from the first frame, but the intro is still up after one second and must
    // stay clear of it. Ten more seconds bring the title, and the notice with it.
    play(1);
    EXPECT_THAT(noticesIn(game), ElementsAre());
    play(10);
    ASSERT_TRUE(game.shown<TitleLayout>());
    EXPECT_THAT(noticesIn(game), ElementsAre("您的游戏时间还剩余15分钟。"));
    game.tap("button_ok");
    game.wait(1);
    EXPECT_THAT(noticesIn(game), ElementsAre());
}

TEST(PlayTimer, TheEndLeadsFromEveryScreenToTheTitle) {
    GameDriver game;
    giveConsent();
    game.waitForScene();
    ASSERT_TRUE(game.shown<IntroScene>());
    PlayTimer overTheIntro(1);
    // The intro leads to the title anyway, with no stale notice on it.
    for (int frame = 0; frame < 10 / Driver::FRAME_SECONDS; ++frame) {
        // The first frame spends the whole minute, so the one-minute notice and the end fall due
        // together while the intro plays.
        overTheIntro.advance(frame == 0 ? 60 : Driver::FRAME_SECONDS);
        game.step();
    }
    EXPECT_TRUE(game.shown<TitleLayout>());
    EXPECT_THAT(noticesIn(game), ElementsAre());

    goTo(game, LEVEL_LAYOUT);
    runOutOfTime(game);

    for (const SceneId scene : {SCENE_BATTLE, SCENE_OPTIONS, SCENE_LEVEL_SPLASH, SCENE_CREDITS, SCENE_OPENING_MOVIE,
                                SCENE_ENDING_MOVIE, SCENE_PLAYER_LEVELS}) {
        SCOPED_TRACE(scene);
        // Set before each `goTo`, since the battle and other screens of a level need to know which
        // one. Every pass ends on the title, and `runOutOfTime` makes a fresh timer each time.
        DataManager::getInstance()->currentLevelKey = "level_1";
        goTo(game, scene);
        runOutOfTime(game);
    }
}

} // namespace
} // namespace vq::test
