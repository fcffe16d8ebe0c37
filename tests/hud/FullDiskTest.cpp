#include "battle/BattleLayer.h"
#include "core/DataManager.h"
#include "core/GameApplication.h"
#include "core/save/Saving.h"
#include "core/text/LangManager.h"
#include "editor/lines/DraggableLine.h"
#include "engine/io/Files.h"
#include "engine/scene/FrameDriver.h"
#include "engine/widget/Text.h"
#include "hud/dialogs/DialogComplete.h"
#include "support/BattleDriver.h"
#include "support/Campaign.h"
#include "support/EditorDriver.h"
#include "support/HudTouches.h"
#include "support/SmallDisk.h"
#include "support/TestProgram.h"
#include "ui/dialogs/DialogMessageBox.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace engine;

namespace vq::test {
namespace {

std::string diskFullText(const std::string& what) {
    std::string text = textOf(TextId::MESSAGE_SAVE_DISK_FULL);
    text.replace(text.find("{what}"), 6, what);
    return text;
}

std::string diskFullText(TextId what) {
    return diskFullText(textOf(what));
}

TEST(ResultNotice, LeavesAllOfTheResultInSightInEveryShapeAndLanguage) {
    const std::pair<Size, const char*> cases[] = {{{1280, 720}, "en"}, {{1024, 768}, "ct"}, {{1024, 768}, "en"}};
    for (const auto& [pixels, language] : cases) {
        SCOPED_TRACE(fmt::format("{}x{} {}", pixels.width, pixels.height, language));
        BattleDriver game({.pixels = pixels, .language = language});
        enterCampaignLevel(game, 3);
        game.tap("button_play");
        game.wait(1);
        BattleLayer::_instance->state = BATTLE_WON;
        waitForResult(game);
        // Two failures at once, as a win on a full disk gives.
        saving::tell([] { return diskFullText(TextId::SAVE_PROGRAM) + "\n\n" + diskFullText(TextId::SAVE_PROGRESS); });
        game.wait(1.5);
        const auto* box = game.shown<DialogMessageBox>();
        ASSERT_TRUE(box);
        const Rect result = game.shown<DialogComplete>()->shownRect();
        EXPECT_FALSE(box->panelBounds().intersects(result));
        EXPECT_GE(result.minX(), 0);
        EXPECT_LE(result.maxX(), visibleSize().width);
    }
}

/// The game on a save folder of its own little disk.
class FullDisk : public testing::Test {
protected:
    [[nodiscard]] std::string notice() const {
        const auto* box = game.shown<DialogMessageBox>();
        return box ? game.find<Text>("text_message").text() : "(none)";
    }
    [[nodiscard]] std::string saved(const std::string& name) const {
        return files::read(saves + name).value_or("(no file)");
    }

    TempFolder folder;
    const std::string saves = folder.path() + "saves/";
    SmallDisk disk{saves, 1024};
    BattleDriver game{{.dataFolder = saves}};
};

TEST_F(FullDisk, KeepsWhatCannotBeSavedTellsOnceAndSavesItOnceThereIsRoom) {
    if (!disk.isMounted())
        GTEST_SKIP() << SmallDisk::WHY_NOT_MOUNTED;
    giveConsent();
    // What the first level offers.
    storeProgram(1, program({{walk(MoveMode::WAYPOINT, "A")}, {walk(MoveMode::WAYPOINT, "B")}}));
    enterCampaignLevel(game, 1);
    disk.fillUpTo(0);

    // Each kind is told once: the first robot tapped is a tutorial task done, which cannot be written.
    EditorDriver editor(game);
    selectRobot(game);
    EXPECT_EQ(notice(), diskFullText(TextId::SAVE_HELP));
    game.tap("button_ok");

    // A chip dragged out and the editor closed: the program cannot be written, and is kept all the same.
    editor.drag(*editor.line(1).commandButtons().at(0), {900, 400});
    const std::string edited = editor.text();
    ASSERT_EQ(edited, program({{}, {walk(MoveMode::WAYPOINT, "B")}}));
    game.wait(0.5);
    EXPECT_EQ(notice(), diskFullText(TextId::SAVE_UNDO));
    game.tap("button_ok");
    editor.close();
    game.wait(0.5);
    EXPECT_EQ(notice(), diskFullText(TextId::SAVE_PROGRAM));
    game.tap("button_ok");
    game.wait(0.5);
    selectRobot(game);
    EXPECT_EQ(editor.text(), edited);
    editor.close();
    game.wait(0.5);
    EXPECT_EQ(notice(), "(none)");

    // The win cannot be written either. What says so waits for the result, and leaves it in sight.
    game.tap("button_play");
    game.wait(1);
    BattleLayer::_instance->state = BATTLE_WON;
    game.wait(0.9);
    EXPECT_EQ(notice(), "(none)");
    waitForResult(game);
    const auto* result = game.shown<DialogComplete>();
    ASSERT_TRUE(result);
    // With what failed at the same moment, in one sentence.
    EXPECT_EQ(notice(), diskFullText(textOf(TextId::SAVE_PROGRESS) + ", and " + textOf(TextId::SAVE_USED_CHIPS)));
    EXPECT_FALSE(game.rectOf(game.find("Panel_Main")).intersects(result->panelRect()));
    EXPECT_EQ(saved("progress.json"), "(no file)");

    // Room is made: no restart, nothing done twice, and the notice says that it is all saved now.
    const std::string savedNow = textOf(TextId::MESSAGE_SAVED_NOW);
    disk.empty();
    EXPECT_TRUE(game.waitInRealTime([&] { return notice() == savedNow; }, 10)) << notice();
    EXPECT_FALSE(saving::isHolding());
    game.tap("button_ok");
    EXPECT_EQ(saved("levels/level_1/group_1/robot_1/ai_1.json"), edited);
    game.relaunch();
    EXPECT_EQ(DataManager::getInstance()->levelsReached, 1);
}

TEST_F(FullDisk, NoNoticeCoversARunningBattleAndWhatIsSavedBeforeItCouldBeShownIsNotTold) {
    if (!disk.isMounted())
        GTEST_SKIP() << SmallDisk::WHY_NOT_MOUNTED;
    giveConsent();
    storeProgram(1, program({{walk(MoveMode::STAND)}}));
    enterCampaignLevel(game, 1);
    EditorDriver editor(game);
    selectRobot(game);
    editor.close();
    // Pressing play is a tutorial task done, which cannot be written; a battle that runs is not covered up.
    disk.fillUpTo(0);
    game.tap("button_play");
    game.wait(1);
    EXPECT_EQ(notice(), "(none)");
    BattleLayer::_instance->state = BATTLE_WON;
    game.wait(0.5);
    disk.empty();
    saving::retry();
    waitForResult(game);
    EXPECT_EQ(notice(), "(none)");
    EXPECT_THAT(saved("progress.json"), testing::HasSubstr("level_1"));

    disk.fillUpTo(0);
    DataManager::getInstance()->saveCurrentLevelProgress(500, 1);
    game.wait(0.5);
    EXPECT_EQ(notice(), diskFullText(TextId::SAVE_PROGRESS));
}

TEST_F(FullDisk, AWayOutStoresTheOpenProgramFirstSoThatTheQuestionNamesItAndRoomSavesIt) {
    if (!disk.isMounted())
        GTEST_SKIP() << SmallDisk::WHY_NOT_MOUNTED;
    giveConsent();
    storeProgram(1, program({{walk(MoveMode::WAYPOINT, "A")}, {walk(MoveMode::WAYPOINT, "B")}}));
    enterCampaignLevel(game, 1);
    EditorDriver editor(game);
    selectRobot(game);
    game.wait(0.5);
    if (game.shown<DialogMessageBox>())
        game.tap("button_ok");
    disk.fillUpTo(0);
    editor.drag(*editor.line(1).commandButtons().at(0), {900, 400});
    const std::string edited = editor.text();
    ASSERT_EQ(edited, program({{}, {walk(MoveMode::WAYPOINT, "B")}}));
    game.wait(0.5);
    if (game.shown<DialogMessageBox>())
        game.tap("button_ok");

    // The editor is still open when the window is closed.
    game.application().close();
    game.wait(0.5);
    EXPECT_FALSE(frameDriver().isQuitRequested());
    EXPECT_THAT(notice(), testing::HasSubstr(textOf(TextId::SAVE_PROGRAM)));
    disk.empty();
    EXPECT_TRUE(game.waitInRealTime([] { return frameDriver().isQuitRequested(); }, 10));
    EXPECT_EQ(saved("levels/level_1/group_1/robot_1/ai_1.json"), edited);
}

} // namespace
} // namespace vq::test
