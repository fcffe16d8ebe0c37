#include "core/save/Saving.h"
#include "engine/io/Files.h"
#include "engine/widget/Text.h"
#include "frontend/main/MainScene.h"
#include "frontend/movies/IntroScene.h"
#include "support/Campaign.h"
#include "ui/dialogs/DialogMessageBox.h"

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

} // namespace
} // namespace vq::test
