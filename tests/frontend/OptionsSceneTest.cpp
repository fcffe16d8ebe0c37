/*
 * Works the options screen of the real game through its buttons and checks what changes at once,
 * what is written to the settings file and what a relaunch brings back. The fixture enters from
 * the title, so that leaving with Back has a title to return to, and drops the sounds made on the
 * way. `settings` gives the raw text of the file, which lets a test show that a cancelled action
 * has written nothing.
 */
#include "frontend/options/OptionsScene.h"

#include "MenuTest.h"
#include "core/sound/SoundManager.h"
#include "engine/input/InputDispatcher.h"
#include "engine/widget/CheckBox.h"
#include "ui/Layouts.h"
#include "ui/dialogs/DialogItemSelection.h"
#include "ui/dialogs/Modal.h"
#include "ui/privacy/DialogPrivacySettings.h"
#include "ui/privacy/PrivacyPages.h"

using namespace engine;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

namespace vq::test {
namespace {

class OptionsTest : public MenuTest {
protected:
    OptionsTest() {
        goTo(game, START_LAYOUT);
        game.tap("button_options");
        waitForScreen(game);
        game.takeSounds();
    }

    // Also "" when no file exists, which is how the tests tell that nothing was saved.
    static std::string settings() { return files::read(getPath(PATH_SETTINGS_FILE)).value_or(""); }

    // Opens the list and taps the button titled with that language's name. `FAIL` returns from the
    // function, so it must be void.
    void chooseLanguage(TextId name) {
        game.tap("button_switch_lang");
        game.wait(0.3);
        for (const Button* item : game.all<Button>())
            if (item->titleText() == textOf(name))
                return game.tap(*item);
        FAIL() << "the list lacks " << textOf(name);
    }
};

TEST_F(OptionsTest, TheSwitchesActAndAreSavedAtOnce) {
    // A value from elsewhere in the game, which must appear in the same file when a switch is
    // saved.
    data().setPreviousLevelId(7);
    game.tap("checkbox_music");
    EXPECT_FALSE(game.find<CheckBox>("checkbox_music").isSelected());
    game.takeSounds();
    // The checkbox turned the music off, and the button beside it turns the music on again. The
    // click comes first and the track after it.
    game.tap("button_music_switch");
    EXPECT_THAT(game.takeSounds(), ElementsAre("sounds/button_1.mp3", StartsWith("sounds/musics/")));

    game.tap("button_sound_switch");
    // The click that turns sounds off is still heard; the Back key afterwards is silent.
    EXPECT_THAT(game.takeSounds(), ElementsAre("sounds/button_1.mp3"));
    EXPECT_EQ(settings(), R"({"options":{"previous_level":7,"winmode":1,"lang":0,"music":1,"sound":0}})");
    game.tapKey(Key::BACK);
    EXPECT_THAT(game.takeSounds(), ElementsAre());
    waitForScreen(game);
    EXPECT_TRUE(showsTitle());

    game.relaunch();
    goTo(game, SCENE_OPTIONS);
    EXPECT_TRUE(game.find<CheckBox>("checkbox_music").isSelected());
    EXPECT_FALSE(game.find<CheckBox>("checkbox_sound").isSelected());
}

TEST_F(OptionsTest, AnotherLanguageIsSavedAndRebuildsTheScreen) {
    chooseLanguage(TextId::LANGNAME_ENGLISH);
    // Choosing the language already in use neither rebuilds the screen nor writes the settings.
    EXPECT_FALSE(frameDriver().isChangingScene());
    EXPECT_EQ(settings(), "");
    game.tap("button_solutions");
    EXPECT_THAT(game.takeOpenedPages(), ElementsAre(EndsWith("/index.html")));

    // Read before the change, to show later that the rebuilt screen has a new text under the same
    // name.
    const std::string english = textIn("text_options");
    chooseLanguage(TextId::LANGNAME_CHINESE_TRADITIONAL);
    waitForScreen(game);
    EXPECT_NE(textIn("text_options"), english);
    game.tap("button_solutions");
    EXPECT_THAT(game.takeOpenedPages(), ElementsAre(EndsWith("/index_ct.html")));

    game.relaunch();
    EXPECT_EQ(LangManager::getInstance()->lang(), LANG_CT);
}

TEST_F(OptionsTest, ResetAsksFirstAndKeepsTheConsent) {
    winLevels(5);
    game.tap("button_reset_game");
    game.tap("button_cancel");
    // Cancelling leaves the progress alone; only the second round, confirmed with OK, resets it,
    // while the consent outlives the reset.
    EXPECT_EQ(data().levelsReached, 5);

    game.tap("button_reset_game");
    game.tap("button_ok");
    EXPECT_EQ(textIn("text_message"), textOf(TextId::MESSAGE_RESET_DONE));
    game.relaunch();
    EXPECT_EQ(data().levelsReached, 0);
    EXPECT_TRUE(hasConsent());
}

TEST_F(OptionsTest, TheBackKeyCancelsWhatIsInFrontAndLeavesTheScreen) {
    winLevels(5);
    const auto tapBeside = [&] {
        game.wait(InputDispatcher::DELIBERATE_SECONDS);
        game.tap(Vec2{20, 20});
    };
    // Each button that opens a dialog, with the usual way of cancelling it: a tap outside the
    // list, or the dialog's own button.
    const std::pair<const char*, std::function<void()>> DIALOGS[] = {
        {"button_switch_lang", tapBeside},
        {"button_reset_game", [&] { game.tap("button_cancel"); }},
        {"button_privacy", [&] { game.tap("button_close"); }}};
    // Each dialog is cancelled twice, first in its usual way and then with Back. Both must make
    // the same sounds, and Back must close the dialog without leaving the screen.
    for (const auto& [opener, cancel] : DIALOGS) {
        SCOPED_TRACE(opener);
        game.tap(opener);
        game.takeSounds();
        cancel();
        const std::vector<std::string> cancelSounds = game.takeSounds();

        game.tap(opener);
        ASSERT_TRUE(game.shown<Modal>());
        game.takeSounds();
        game.tapKey(Key::BACK);
        EXPECT_EQ(game.takeSounds(), cancelSounds);
        EXPECT_FALSE(game.shown<Modal>());
        EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_OPTIONS);
    }
    // After six cancelled dialogs the progress is whole and no settings have been written.
    EXPECT_EQ(data().levelsReached, 5);
    EXPECT_EQ(settings(), "");

    game.tap("button_privacy");
    game.tap("button_info_list");
    ASSERT_TRUE(game.shown<PrivacyPage>());
    // Back closes only the page in front; the dialog that opened it stays.
    game.tapKey(Key::BACK);
    EXPECT_TRUE(game.shown<DialogPrivacySettings>());
    EXPECT_FALSE(game.shown<PrivacyPage>());

    // This one closes the privacy dialog. The terms opened next do not give way to Back: they
    // stay, and the game does not quit until a button answers them.
    game.tapKey(Key::BACK);
    game.tap("button_terms");
    game.tapKey(Key::BACK);
    EXPECT_TRUE(game.shown<Modal>());
    EXPECT_FALSE(hasQuit());
    game.tap("button_ok");

    game.tapKey(Key::BACK);
    waitForScreen(game);
    EXPECT_TRUE(showsTitle());
}

TEST_F(OptionsTest, TheWindowButtonOnlyShowsTheMode) {
    game.tap("button_window");
    waitForScreen(game);
    EXPECT_FALSE(data().fullscreen);
    EXPECT_EQ(game.find<Button>("button_window").titleText(), textOf(TextId::FULLSCREEN));
}

TEST_F(OptionsTest, LeadsToTheCreditsThePrivacyCentreAndTheTerms) {
    game.tap("button_credits");
    EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_CREDITS);

    goTo(game, SCENE_OPTIONS);
    game.tap("button_privacy");
    EXPECT_TRUE(game.shown<DialogPrivacySettings>());

    goTo(game, SCENE_OPTIONS);
    game.tap("button_terms");
    // Refusing the terms quits the game.
    game.tap("button_cancel");
    EXPECT_TRUE(hasQuit());
}

} // namespace
} // namespace vq::test
