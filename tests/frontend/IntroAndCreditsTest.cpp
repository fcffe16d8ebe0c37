/*
 * Plays the opening notice screen and the credits in a driven game, and checks what they show, how
 * long they run and where they lead. Time passes only as a test waits, so positions and scene
 * changes can be checked at chosen moments. Tests that expect the title first set the starting
 * layout to the level map, so that the title can appear only if the scene being left asks for it.
 */
#include "MenuTest.h"
#include "core/text/LangManager.h"
#include "engine/widget/RichText.h"
#include "engine/widget/ScrollView.h"
#include "frontend/movies/CreditsScene.h"
#include "frontend/movies/IntroScene.h"

namespace vq::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST(Intro, showsTheNoticeThatFitsTheLanguageAndTheScreen) {
    // The two numbers are the expected opacities, 255 for shown and 0 for hidden. In "ch", a
    // screen of 1080 by 720 (1.5 to 1) still gets the wide notice, while 1024 by 768 (1.33 to 1)
    // gets the narrow one.
    struct Case {
        DriverOptions options;
        int wideNotice;
        int narrowNotice;
    };
    for (const auto& [options, wideNotice, narrowNotice] :
         {Case{{.language = "ct"}, 0, 0}, Case{{.language = "ch"}, 255, 0},
          Case{{.pixels = {1080, 720}, .language = "ch"}, 255, 0},
          Case{{.pixels = {1024, 768}, .language = "ch"}, 0, 255}}) {
        GameDriver game(options);
        game.wait(2);
        const Node& emblem = game.find("sprite_zenqa");
        EXPECT_EQ(emblem.opacity(), 255);
        // The emblem stands at mid-height except in "ch", where a notice shares the screen with
        // it.
        EXPECT_EQ(emblem.position().y == visibleSize().height / 2, options.language != "ch");
        EXPECT_EQ(game.find("banhao_1").opacity(), wideNotice);
        EXPECT_EQ(game.find("banhao_2").opacity(), narrowNotice);
        EXPECT_LT(game.find("banhao_1").boundingBox().size.width, visibleSize().width);
    }
}

using IntroTest = MenuTest;

TEST_F(IntroTest, ignoresInputAndLeadsToTheTitleAfterFourSeconds) {
    MainScene::init_layout = LEVEL_LAYOUT;
    game.tap(visibleSize().center());
    game.tapKey(Key::BACK);
    // The waits of 3.8 and 0.3 seconds enclose the four-second mark. Had the tap or the key cut
    // the intro short, it would be gone by now.
    game.wait(3.8);
    EXPECT_TRUE(game.shown<IntroScene>());
    EXPECT_FALSE(hasQuit());
    game.wait(0.3);
    waitForScreen(game);
    EXPECT_TRUE(showsTitle());
}

using Credits = MenuTest;

TEST_F(Credits, rollOnceAtASteadySpeedInEveryLanguage) {
    for (const LangId lang : {LANG_EN, LANG_CH, LANG_CT}) {
        LangManager::getInstance()->setLang(lang);
        game.show(CreditsScene::createScene());
        const RichText& credits = game.find<RichText>("credits");
        // The absence of "<" shows that markup was interpreted and not printed as text.
        EXPECT_THAT(credits.text(), AllOf(HasSubstr("FreeType"), Not(HasSubstr("<"))));
        // The lines are centred, and so must the column be, under the logo in the middle of the screen.
        EXPECT_NEAR(credits.toWorld(credits.contentSize().center()).x, visibleSize().width / 2, 1);

        const ScrollView& view = game.find<ScrollView>("scrollview");
        const float start = view.innerPosition().y;
        game.wait(10);
        // 800 units in 10 seconds is a steady 80 a second. A minute later the position must rest
        // at 0, the end of the roll, with the scene still there.
        EXPECT_NEAR(view.innerPosition().y - start, 800, 2);
        game.wait(60);
        EXPECT_EQ(view.innerPosition().y, 0);
        EXPECT_TRUE(game.shown<CreditsScene>());
    }
}

TEST_F(Credits, theButtonAndEscapeLeadToTheTitle) {
    for (const bool byKey : {false, true}) {
        MainScene::init_layout = LEVEL_LAYOUT;
        goTo(game, SCENE_CREDITS);
        game.tapKey(Key::ENTER);
        EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_CREDITS);
        // Drops the sounds made so far, so that the one found below comes from leaving.
        game.takeSounds();
        if (byKey)
            game.tapKey(Key::BACK);
        else
            game.tap("button_back");
        EXPECT_THAT(game.takeSounds(), Contains("sounds/button_3.mp3"));
        waitForScreen(game);
        EXPECT_TRUE(showsTitle());
    }
}

} // namespace
} // namespace vq::test
