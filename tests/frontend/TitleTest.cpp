/*
 * Plays the title and the map through taps, keys and drags, and checks the layout, dialogs, files
 * and quit request that come of them. A test first goes to a screen, then acts, and waits out
 * SWITCH_SECONDS where the finished switch matters. Changes to progress or language are followed
 * by another goTo before the title is checked for them.
 */
#include "MenuTest.h"
#include "ui/assistant/ALSDialog.h"
#include "ui/assistant/ALSSprite.h"
#include "ui/dialogs/DialogMessageBox.h"
#include "ui/privacy/DialogPrivacyPolicy.h"

using namespace engine;
using testing::ElementsAre;

namespace vq::test {
namespace {

// A point clear of the title's buttons, so that a tap here goes to the screen itself: it asks for
// consent, or opens the map once that is given.
constexpr Vec2 EMPTY_SPOT{640, 30};

using TitleTest = MenuTest;

TEST_F(TitleTest, RefusingTheTermsEndsTheGameAndKeepsNoConsent) {
    goTo(game, SCENE_MAIN);
    game.tap(Vec2{5, 5});
    EXPECT_TRUE(showsTitle());
    EXPECT_EQ(game.all<DialogPrivacyPolicy>().size(), 1u);

    game.tap("button_cancel");
    EXPECT_TRUE(hasQuit());
    EXPECT_FALSE(hasConsent());
}

TEST_F(TitleTest, WithoutConsentATapAsksForItInPlaceOfStarting) {
    goTo(game, START_LAYOUT);
    // Taken away with the title already up, so the tap itself has to notice that consent is
    // missing.
    files::remove(game.dataFolder() + "privacy.flg");
    game.tap(EMPTY_SPOT);
    game.tap("button_ok");
    // Long enough for a switch to finish, so a tap on the button that also started the game would
    // show the map here.
    game.wait(SWITCH_SECONDS);
    EXPECT_EQ(files::read(game.dataFolder() + "privacy.flg"), "1");
    EXPECT_TRUE(showsTitle());

    game.tap(EMPTY_SPOT);
    game.wait(SWITCH_SECONDS);
    EXPECT_TRUE(showsMap());
}

TEST_F(TitleTest, EscapeLeavesTheMapAndThenTheGameUnlessTheMakerIconWasTapped) {
    goTo(game, LEVEL_LAYOUT);
    // Drops the sounds made on the way here, since ElementsAre below takes exactly two, in that
    // order.
    game.takeSounds();
    game.tapKey(Key::BACK);
    EXPECT_THAT(game.takeSounds(), ElementsAre("sounds/button_1.mp3", "sounds/button_3.mp3"));
    game.wait(SWITCH_SECONDS);
    EXPECT_TRUE(showsTitle());

    // The tap on the icon uses up the next Escape: the first leaves the game running, the second
    // quits.
    game.tap("button_maker");
    game.tapKey(Key::BACK);
    EXPECT_FALSE(hasQuit());
    game.tapKey(Key::BACK);
    EXPECT_TRUE(hasQuit());
}

TEST_F(TitleTest, ButtonsKeepTheirTapsFromStartingTheGame) {
    goTo(game, START_LAYOUT);
    game.tap("button_solutions");
    EXPECT_EQ(textIn("text_message"), textOf(TextId::MESSAGE_SLTS));
    game.tap("button_ok");
    game.tap("button_exit");
    EXPECT_TRUE(hasQuit());
    EXPECT_EQ(MainScene::current_layout, START_LAYOUT);
}

TEST_F(TitleTest, ASwitchThatIsReversedAtOnceEndsOnTheLayoutAskedForLast) {
    goTo(game, START_LAYOUT);
    // No wait between the two inputs, so the second meets a switch under way; the title must still
    // end fully opaque.
    game.tap(EMPTY_SPOT);
    game.tapKey(Key::BACK);
    game.wait(SWITCH_SECONDS);
    ASSERT_TRUE(showsTitle());
    EXPECT_EQ(game.find("node_title").displayedOpacity(), 255);

    game.tap(EMPTY_SPOT);
    game.tapKey(Key::BACK);
    game.tap(EMPTY_SPOT);
    game.wait(SWITCH_SECONDS);
    ASSERT_TRUE(showsMap());
    EXPECT_NEAR(game.shown<LevelMap>()->position().y, 0, 0.01);
}

TEST_F(TitleTest, PlayerLevelsAreOfferedInChineseAndPointedOutOnceTheGameIsBeaten) {
    goTo(game, START_LAYOUT);
    EXPECT_FALSE(game.tryFind("button_player_levels"));

    LangManager::getInstance()->setLang(LANG_CT);
    goTo(game, START_LAYOUT);
    EXPECT_TRUE(game.tryFind("button_player_levels"));
    EXPECT_FALSE(game.tryFind("hint_more_levels"));

    winLevels(DataManager::totalLevels);
    goTo(game, START_LAYOUT);
    EXPECT_TRUE(game.tryFind("hint_more_levels"));

    // The levels are still won, so it is this file alone that takes the hint away.
    files::write(game.dataFolder() + "playerlevels.flg", "");
    goTo(game, START_LAYOUT);
    EXPECT_FALSE(game.tryFind("hint_more_levels"));
    game.tap("button_player_levels");
    EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_PLAYER_LEVELS);
}

TEST_F(TitleTest, OnlyASteepSwipeDownLeavesTheMap) {
    goTo(game, LEVEL_LAYOUT);
    const Vec2 start{300, 200};
    // Down is negative y. A swipe of 60 is just too short, one of 100 with 11 sideways is not
    // steep enough, and the last goes up.
    for (const Vec2 travel : {Vec2{0, -60}, Vec2{11, -100}, Vec2{0, 100}}) {
        game.drag(start, start + travel);
        EXPECT_EQ(MainScene::current_layout, LEVEL_LAYOUT) << travel.x << ", " << travel.y;
    }
    game.drag(start, start + Vec2{0, -61});
    EXPECT_EQ(MainScene::current_layout, START_LAYOUT);
}

TEST_F(TitleTest, TheAssistantComesToATapOnTheMapAndSaysALineForTheProgress) {
    // Two wins must pick "level_2" over "level_0", and the space before 2001 must not spoil the
    // number.
    replaceResource("ui/als_config.json", R"({"level_0": "7", "level_2": " 2001"})");
    winLevels(2);
    goTo(game, LEVEL_LAYOUT);
    game.wait(3);
    game.tap(Vec2{300, 100});
    const ALSSprite& assistant = *game.shown<ALSSprite>();
    EXPECT_EQ(assistant.homePos(), (Vec2{300, 100}));
    ASSERT_TRUE(game.waitUntil([&] { return assistant.state() == ALS_TALK; }));
    EXPECT_EQ(game.shown<ALSDialog>()->content(), LangManager::getInstance()->getAlsDialogueString(2001));
}

TEST_F(TitleTest, TheAssistantMakesSmallTalkWhenItHasNoLinesForTheProgress) {
    replaceResource("ui/als_config.json", "{}");
    goTo(game, LEVEL_LAYOUT);
    ASSERT_TRUE(game.waitUntil([&] { return game.shown<ALSDialog>() != nullptr; }));
    EXPECT_NE(game.shown<ALSDialog>()->content(), "");
}

TEST_F(TitleTest, ChallengeModeTurnsOnOnceAfterTheLastWin) {
    winLevels(DataManager::totalLevels - 1);
    goTo(game, START_LAYOUT);
    EXPECT_FALSE(data().challengeMode);

    winLevels(DataManager::totalLevels);
    goTo(game, START_LAYOUT);
    EXPECT_EQ(textIn("text_message"), textOf(TextId::MESSAGE_CHALLENGE_MODE_ON));

    // A fresh start shows that the mode was saved and that its message does not come twice.
    game.relaunch();
    goTo(game, START_LAYOUT);
    EXPECT_TRUE(data().challengeMode);
    EXPECT_FALSE(game.shown<DialogMessageBox>());
}

} // namespace
} // namespace vq::test
