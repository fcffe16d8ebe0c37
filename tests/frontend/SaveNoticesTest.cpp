#include "core/GameApplication.h"
#include "core/save/Saving.h"
#include "core/scene/TransScene.h"
#include "engine/io/Files.h"
#include "engine/scene/FrameDriver.h"
#include "engine/widget/Text.h"
#include "frontend/main/MainScene.h"
#include "frontend/movies/IntroScene.h"
#include "support/Campaign.h"
#include "support/SmallDisk.h"
#include "ui/dialogs/DialogMessageBox.h"
#include "ui/privacy/DialogPrivacyPolicy.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;

namespace vq::test {
namespace {

TEST(SaveNotices, WaitForTheFirstScreenAndStayUntilTheirButtonIsPressed) {
    const TempFolder saves;
    saves.write("settings.json", std::string(16, '\0'));
    saves.write("help.json", "[]");
    GameDriver game({.dataFolder = saves.path()});
    EXPECT_TRUE(game.shown<IntroScene>());
    EXPECT_FALSE(game.shown<DialogMessageBox>());

    // The title, after the intro; what was found at one moment, in one box.
    giveConsent();
    game.wait(4.5);
    waitForScreen(game);
    ASSERT_TRUE(game.shown<DialogMessageBox>());
    EXPECT_THAT(game.find<Text>("text_message").text(),
                AllOf(HasSubstr("settings.json.damaged"), HasSubstr("\n\n"), HasSubstr("help.json.damaged")));
    EXPECT_EQ(files::read(saves.path() + "settings.json.damaged"), std::string(16, '\0'));

    // A change of screen takes it along unread, so it comes back.
    goTo(game, SCENE_OPTIONS);
    game.wait(0.5);
    ASSERT_TRUE(game.shown<DialogMessageBox>());
    EXPECT_THAT(game.find<Text>("text_message").text(), HasSubstr("settings.json.damaged"));
    game.tap("button_ok");
    game.wait(0.5);
    EXPECT_FALSE(game.shown<DialogMessageBox>());

    goTo(game, SCENE_MAIN);
    game.wait(1);
    EXPECT_FALSE(game.shown<DialogMessageBox>());
}

TEST(SaveNotices, SpeakTheLanguageTheGameGoesOnIn) {
    // Damaged settings are found before the language is known, and on a Chinese system the game goes on in Chinese.
    const TempFolder saves;
    saves.write("settings.json", std::string(16, '\0'));
    GameDriver game({.language = "ch", .dataFolder = saves.path()});
    giveConsent();
    game.wait(4.5);
    waitForScreen(game);
    ASSERT_TRUE(game.shown<DialogMessageBox>());
    EXPECT_THAT(game.find<Text>("text_message").text(),
                AllOf(HasSubstr(textOf(TextId::SAVE_SETTINGS)), HasSubstr("settings.json.damaged")));
}

/// The real game on a save folder of its own little disk, which is full from the start, and the terms accepted: the
/// privacy choice waits to be written.
class FullDiskMenus : public testing::Test {
protected:
    void SetUp() override {
        if (!disk.isMounted())
            GTEST_SKIP() << SmallDisk::WHY_NOT_MOUNTED;
        disk.fillUpTo(0);
        goTo(game, SCENE_MAIN);
        game.tap(Vec2{5, 5});
        game.tap("button_ok");
        game.wait(0.5);
        ASSERT_EQ(message(), fillIn(TextId::MESSAGE_SAVE_DISK_FULL));
        game.tap("button_ok");
        game.tap(Vec2{5, 5});
        game.wait(1.1);
        ASSERT_EQ(MainScene::current_layout, LEVEL_LAYOUT);
    }

    [[nodiscard]] std::string message() const {
        return game.shown<DialogMessageBox>() ? game.find<Text>("text_message").text() : "(none)";
    }
    static std::string fillIn(TextId text) {
        std::string filled = textOf(text);
        return filled.replace(filled.find("{what}"), 6, textOf(TextId::SAVE_PRIVACY));
    }
    static bool hasQuit() { return frameDriver().isQuitRequested(); }

    TempFolder folder;
    const std::string saves = folder.path() + "saves/";
    SmallDisk disk{saves, 512};
    GameDriver game{{.dataFolder = saves}};
};

TEST_F(FullDiskMenus, EveryWayOutSaysWhatWouldBeLostAndLetsThePlayerStayOrMakeRoom) {
    const std::pair<const char*, std::function<void()>> waysOut[] = {
        {"Escape twice from the map",
         [&] {
             game.tapKey(Key::BACK);
             game.wait(1.1);
             game.tapKey(Key::BACK);
         }},
        {"the title's exit button", [&] { game.tap("button_exit"); }},
        {"the window's close", [&] { game.application().close(); }},
    };
    for (const auto& [way, leave] : waysOut) {
        SCOPED_TRACE(way);
        leave();
        game.wait(0.5);
        EXPECT_FALSE(hasQuit());
        EXPECT_EQ(message(), fillIn(TextId::MESSAGE_QUIT_DISK_FULL));
        EXPECT_EQ(game.find<Button>("button_ok").titleText(), textOf(TextId::QUIT_ANYWAY));
        game.tap("button_cancel");
        EXPECT_EQ(message(), "(none)");
        EXPECT_FALSE(hasQuit());
    }

    // A change of screen, whether it was under way or came after, takes the question along unanswered: it comes back.
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "closed as the screen changes" : "the screen changes after");
        if (first)
            TransScene::transTo(SCENE_OPTIONS);
        game.application().close();
        first ? waitForScreen(game) : goTo(game, SCENE_OPTIONS);
        game.wait(1);
        EXPECT_EQ(message(), fillIn(TextId::MESSAGE_QUIT_DISK_FULL));
        game.tap("button_cancel");
        goTo(game, SCENE_MAIN);
        game.wait(1);
        EXPECT_EQ(message(), "(none)");
    }

    // Room is made while the question is up: the game saves, and then does as it was asked.
    game.application().close();
    game.tap(Vec2{5, 5});
    disk.empty();
    EXPECT_TRUE(game.waitInRealTime(hasQuit, 10));
    EXPECT_EQ(files::read(saves + "privacy.flg"), "1");
}

TEST_F(FullDiskMenus, QuittingAnywayLosesWhatWasWarnedOfAndNothingWaitsForNothing) {
    game.application().close();
    game.tap("button_ok");
    EXPECT_TRUE(hasQuit());
    game.relaunch();
    disk.empty();
    EXPECT_FALSE(hasConsent());

    // With nothing waiting, every way out quits at once.
    EXPECT_FALSE(hasQuit());
    game.application().close();
    EXPECT_TRUE(hasQuit());
}

} // namespace
} // namespace vq::test
