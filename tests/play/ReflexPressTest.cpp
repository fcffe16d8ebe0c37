#include "battle/BattleLayer.h"
#include "battle/objects/ObjectManager.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "core/scene/NodeLookup.h"
#include "core/scene/TransScene.h"
#include "editor/lines/DraggableLine.h"
#include "editor/palette/ChipList.h"
#include "editor/settings/ChipBoxes.h"
#include "editor/settings/DialogChipSettings.h"
#include "editor/waypoints/MinimapDialog.h"
#include "editor/window/AIWindow.h"
#include "editor/window/LineList.h"
#include "engine/input/EventPump.h"
#include "engine/input/InputDispatcher.h"
#include "engine/io/Files.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameDriver.h"
#include "frontend/movies/CreditsScene.h"
#include "frontend/options/OptionsScene.h"
#include "hud/dialogs/DialogLevelInfo.h"
#include "hud/help/DialogHelp.h"
#include "support/Campaign.h"
#include "support/ChipEntry.h"
#include "support/HudTouches.h"
#include "ui/buttons/FlatButtonBox.h"
#include "ui/dialogs/DialogItemSelection.h"
#include "ui/dialogs/DialogMessageBox.h"
#include "ui/dialogs/Modal.h"
#include "ui/privacy/DialogPrivacyPolicy.h"
#include "ui/privacy/DialogPrivacySettings.h"

#include <SDL.h>

#include <gtest/gtest.h>

using namespace engine;

namespace vq::test {
namespace {

/// A second press that follows the first as a reflex does, before the player has seen what came up.
constexpr double REFLEX_SECONDS = 0.2;
/// A press made out of habit where a dialog's button was, by a player who expects the dialog still there.
constexpr double HABIT_SECONDS = 0.6;
/// The same, by a player who did not see the dialog go because another dialog's Done took it along, or who expects it
/// still there and presses where its button was once more.
constexpr double UNSEEN_HABIT_SECONDS = 1.5;

/// The add-command button of the last line.
Node* lastAddCommand() {
    const std::vector<DraggableLine*>& lines = AIWindow::_instance->lineList().lines();
    return lines.empty() ? nullptr : seekNodeByName(lines.back(), "button_addcommand");
}

/// A player who presses again where the last button was, on a screen of each shape.
class ReflexPress : public testing::TestWithParam<Size> {
protected:
    ReflexPress() : game({.pixels = GetParam()}), pump(game.window()) { giveConsent(); }

    [[nodiscard]] bool editorOpen() const {
        return AIWindow::_instance && AIWindow::_instance->isVisible() && AIWindow::_instance->isReady();
    }

    /// Waits until the screen of that kind is up and takes presses.
    template <class Screen>
    void reach() {
        ASSERT_TRUE(game.waitUntil([this] { return game.shown<Screen>() != nullptr; }));
        game.waitForScene();
    }

    /// A press, and `delay` later a second one at once on the same place, as a player who presses again does; then
    /// a moment for what it did.
    void pressTwice(Vec2 place, double delay) {
        game.tap(place);
        game.wait(delay);
        game.tapAtOnce(place);
        game.wait(1);
    }

    /// A double click of the mouse on the window's pixel that shows the world point, made while a frame took long: the
    /// window reports both clicks to the game at once.
    void doubleClickOverASlowFrame(Vec2 point) {
        const Vec2 pixel = game.window().fromWorld(point);
        for (int click = 0; click < 2; ++click)
            for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                SDL_Event event{};
                event.button = {.type = type,
                                .button = SDL_BUTTON_LEFT,
                                .x = static_cast<int>(pixel.x),
                                .y = static_cast<int>(pixel.y)};
                SDL_PushEvent(&event);
            }
        pump.poll();
        game.step();
    }

    /// The title of a game that has no consent yet, with the consent over it.
    void askForConsentOnTheTitle() {
        files::remove(files::writablePath() + "privacy.flg");
        MainScene::init_layout = START_LAYOUT;
        goTo(game, SCENE_MAIN);
        game.wait(1);
    }

    /// A press on `button`, which closes what it lies on, and another where it was as a player who expects it still
    /// there makes; then a moment for what it did. Returns where the presses fell.
    Vec2 pressAgainLater(const Node& button) {
        const Vec2 place = Driver::centerOf(button);
        game.tap(place);
        game.wait(UNSEEN_HABIT_SECONDS);
        game.tapAtOnce(place);
        game.wait(1);
        return place;
    }

    /// In the open Move dialog: Waypoints, a route to A, and the route dialog's Done, which closes both.
    void routeToAAndDone() {
        const int waypoint = numberOf(MoveMode::WAYPOINT);
        tapChoice(game, BOX_PARAM, waypoint);
        game.tap(*game.shown<FlatButtonBox>()->getEditButton(waypoint));
        game.wait(0.3);
        dismissGuide(game);
        tapWaypoints(game, "A");
        game.tap("button_done");
    }

    /// A press beside `panel` now leaves what it belongs to open; one after the moment of a deliberate press closes it.
    void pressBesideNowAndLater(const Rect& panel, const std::function<bool()>& isOpen) {
        const Vec2 beside{panel.minX() / 2, panel.center().y};
        game.tapAtOnce(beside);
        game.wait(0.3);
        EXPECT_TRUE(isOpen());
        game.wait(InputDispatcher::DELIBERATE_SECONDS);
        game.tap(beside);
        game.wait(0.5);
        EXPECT_FALSE(isOpen());
    }

    GameDriver game;
    EventPump pump;
};

// Done of the route closes the Move dialog with it; where the Move dialog's Done was lies the play button or the
// editor's close button.
TEST_P(ReflexPress, AfterTheRouteItReachesNothingBeneathTheMoveDialog) {
    for (const auto& [level, delay] :
         {std::pair{14, HABIT_SECONDS}, {26, REFLEX_SECONDS}, {28, UNSEEN_HABIT_SECONDS}, {30, HABIT_SECONDS}}) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", " << delay << " s after");
        enterCampaignLevel(game, level);
        selectRobot(game);
        game.wait(0.7);
        game.tap("button_addcommand");
        game.wait(0.3);
        pickChip(game, numberOf(CommandId::SET_MOVE_MODE));
        ASSERT_TRUE(game.shown<DialogChipSettings>());
        const Vec2 moveDone = Driver::centerOf(game.find("Button_Done"));

        routeToAAndDone();
        game.wait(delay);
        game.tapAtOnce(moveDone);
        game.wait(1);

        EXPECT_EQ(BattleLayer::_instance->state, BATTLE_EDITING);
        EXPECT_TRUE(editorOpen());
        EXPECT_FALSE(game.shown<DialogChipSettings>());
    }
}

// The play button starts only on a press and a release that both fall on it: not when the press began on the
// dialog that lay over it, however long it was held.
TEST_P(ReflexPress, ThePlayButtonStartsOnlyOnAPressThatBeganOnIt) {
    enterCampaignLevel(game, 28);
    selectRobot(game);
    game.wait(0.7);
    game.tap("button_addcommand");
    game.wait(0.3);
    pickChip(game, numberOf(CommandId::SET_MOVE_MODE));
    const Vec2 play = Driver::centerOf(game.find("button_play"));
    game.tap("button_close");
    game.pressAtOnce(play);
    game.wait(1);
    game.release();
    EXPECT_EQ(BattleLayer::_instance->state, BATTLE_EDITING);

    game.press(Driver::centerOf(game.find("editor_close")));
    game.moveTo(play);
    game.release();
    EXPECT_EQ(BattleLayer::_instance->state, BATTLE_EDITING);

    game.tap(play);
    EXPECT_NE(BattleLayer::_instance->state, BATTLE_EDITING);
}

// A press again where the one that closed a dialog fell, by a player who expects the dialog still there, reaches
// nothing beneath for longer: not the battle's back button under the help's close, not the play button under the Move
// dialog's Done, not the map's floor (which would close the editor) under the Attack dialog's.
TEST_P(ReflexPress, APressAgainWhereADialogWasClosedReachesNothingBeneath) {
    enterCampaignLevel(game, 28);
    selectRobot(game);
    game.wait(0.7);
    for (const CommandId command : {CommandId::SET_MOVE_MODE, CommandId::SET_ATTACK_MODE}) {
        SCOPED_TRACE(static_cast<int>(command));
        game.tap(*lastAddCommand());
        game.wait(0.3);
        pickChip(game, numberOf(command));
        ASSERT_TRUE(game.shown<DialogChipSettings>());
        pressAgainLater(game.find("Button_Done"));
        EXPECT_EQ(BattleLayer::_instance->state, BATTLE_EDITING);
        EXPECT_TRUE(editorOpen());
        game.tap("button_addline");
        game.wait(0.5);
    }

    game.tap("button_tips");
    game.wait(0.6);
    pressAgainLater(game.find("Button_Close"));
    EXPECT_TRUE(BattleLayer::_instance && BattleLayer::_instance->isRunning()) << "the level was left";
}

// A button that takes a press without effect, for a dialog that has just gone from over it, is seen to: it is dimmed
// until it takes presses again, and then no longer. The Move dialog that the route's Done takes along stays a moment,
// to be seen going, and the play button beneath is dimmed for as long as it holds presses after that.
TEST_P(ReflexPress, AButtonThatTakesAPressWithoutEffectIsSeenToDoSo) {
    enterCampaignLevel(game, 28);
    selectRobot(game);
    game.wait(0.7);
    const Rect play = Driver::rectOf(game.find("button_play"));
    // The screenshot's rows run from the top.
    const auto lightOfPlay = [&] {
        const Image shot = game.screenshot();
        const float scale = static_cast<float>(shot.width()) / visibleSize().width;
        long light = 0;
        for (auto x = static_cast<int>(play.minX() * scale); x < static_cast<int>(play.maxX() * scale); ++x)
            for (auto y = static_cast<int>((visibleSize().height - play.maxY()) * scale);
                 y < static_cast<int>((visibleSize().height - play.minY()) * scale); ++y)
                light += shot.at(x, y).r + shot.at(x, y).g + shot.at(x, y).b;
        return static_cast<double>(light);
    };
    const double atRest = lightOfPlay();

    game.tap("button_addcommand");
    game.wait(0.3);
    pickChip(game, numberOf(CommandId::SET_MOVE_MODE));
    routeToAAndDone();
    game.wait(0.2);
    EXPECT_FALSE(game.shown<MinimapDialog>());
    ASSERT_TRUE(game.shown<DialogChipSettings>()) << "the Move dialog goes at once, unseen";
    EXPECT_EQ(int(game.shown<DialogChipSettings>()->mainPanel()->displayedOpacity()), 255);
    ASSERT_TRUE(game.waitUntil([&] { return !game.shown<DialogChipSettings>(); }, 1));
    game.wait(1.5);
    EXPECT_LT(lightOfPlay(), 0.7 * atRest) << "held after the Move dialog, but not dimmed";
    game.wait(InputDispatcher::UNSEEN_CLOSE_SECONDS - 1.5);
    EXPECT_NEAR(lightOfPlay(), atRest, 0.02 * atRest);

    for (const auto& [delay, heard] : {std::pair{0.3, false}, {0.9, true}}) {
        SCOPED_TRACE(testing::Message() << delay << " s after the information went");
        game.tap("button_info");
        game.wait(0.6);
        game.tap("button_close");
        ASSERT_TRUE(game.waitUntil([&] { return !game.shown<Dialog>(); }));
        game.wait(delay);
        if (heard)
            EXPECT_NEAR(lightOfPlay(), atRest, 0.02 * atRest) << "heard, but dimmed";
        else
            EXPECT_LT(lightOfPlay(), 0.7 * atRest) << "held, but not dimmed";
        game.tapAtOnce(Driver::centerOf(game.find("button_play")));
        game.wait(0.2);
        EXPECT_EQ(BattleLayer::_instance->state != BATTLE_EDITING, heard);
    }
}

// A double press on what adds a line or a chip adds one, also where the lines have filled the window and scroll up as
// a line is added, keeping the button under the pointer.
TEST_P(ReflexPress, ADoublePressAddsOneThing) {
    enterCampaignLevel(game, 28);
    selectRobot(game);
    game.wait(0.7);
    const Vec2 addCommand = Driver::centerOf(game.find("button_addcommand"));
    pressTwice(addCommand, REFLEX_SECONDS);
    EXPECT_TRUE(game.shown<ChipList>()) << "the second press took the palette away";
    if (game.shown<ChipList>())
        game.tapKey(Key::BACK);
    game.wait(1);

    const auto lineCount = [] { return AIWindow::_instance->lineList().lines().size(); };
    for (int added = 0; added < 8; ++added) {
        SCOPED_TRACE(testing::Message() << lineCount() << " lines");
        const std::size_t before = lineCount();
        const Vec2 add = Driver::centerOf(game.find("button_addline"));
        pressTwice(add, REFLEX_SECONDS);
        EXPECT_EQ(lineCount(), before + 1);
    }
}

// A press beside a chip's dialog cancels it, and a new chip with it: one that comes as the dialog comes up, such as the
// second press of a double press on the palette's item a moment late, was meant for what lay there.
TEST_P(ReflexPress, APressBesideADialogAsItComesUpLeavesItOpen) {
    enterCampaignLevel(game, 28);
    selectRobot(game);
    game.wait(0.7);
    game.tap("button_addcommand");
    pickChip(game, numberOf(CommandId::SET_ATTACK_MODE));
    ASSERT_TRUE(game.shown<DialogChipSettings>());
    // Half a second after it came up, the palette's pick having settled for a fifth of one.
    game.wait(0.3);
    pressBesideNowAndLater(Driver::rectOf(*game.shown<DialogChipSettings>()->mainPanel()),
                           [this] { return game.shown<DialogChipSettings>() != nullptr; });
}

// The same for a popup of the options: a press beside the language list as it comes up, such as the second press of a
// double press on the language button, leaves it open, and one after that moment closes it.
TEST_P(ReflexPress, APressBesideAPopupAsItComesUpLeavesItOpen) {
    goTo(game, SCENE_OPTIONS);
    game.wait(1);
    game.tap("button_switch_lang");
    ASSERT_TRUE(game.shown<DialogItemSelection>());
    game.wait(0.5);
    pressBesideNowAndLater(Driver::rectOf(game.find("Panel_Container")),
                           [this] { return game.shown<DialogItemSelection>() != nullptr; });
    EXPECT_TRUE(game.shown<OptionsScene>());
}

// Picking an option widens it to show its name, and brings out its edit button, into room of its own: the other
// options stay where they were under the pointer, and only the one picked before narrows back, in every box of choices
// of a level that offers every mode.
TEST_P(ReflexPress, PickingAnOptionLeavesTheOthersWhereTheyWere) {
    enterCampaignLevel(game, 28);
    selectRobot(game);
    game.wait(0.7);
    for (const CommandId command : {CommandId::SET_MOVE_MODE, CommandId::SET_TARGET, CommandId::SET_ATTACK_MODE}) {
        SCOPED_TRACE(testing::Message() << "command " << numberOf(command));
        game.tap(*lastAddCommand());
        game.wait(0.3);
        pickChip(game, numberOf(command));
        const FlatButtonBox& box = *game.shown<FlatButtonBox>();
        std::vector<FlatButton*> options;
        for (Node* child : box.children())
            if (auto* option = dynamic_cast<FlatButton*>(child); option && option == box.getButton(option->id))
                options.push_back(option);
        for (FlatButton* picked : options) {
            std::vector<Rect> before;
            for (const FlatButton* option : options)
                before.push_back(Driver::rectOf(*option));
            game.tap(*picked);
            game.wait(0.5);
            for (std::size_t i = 0; i < options.size(); ++i) {
                const Rect after = Driver::rectOf(*options[i]);
                if (options[i] != picked) {
                    EXPECT_EQ(after.origin, before[i].origin) << options[i]->id << " after picking " << picked->id;
                    EXPECT_LE(after.size.width, before[i].size.width) << "the one picked before may only narrow";
                }
            }
        }
        game.tap("button_close");
        game.wait(0.5);
    }
}

// Options, credits, and back twice, by button or by key: the second press falls on the title's exit.
TEST_P(ReflexPress, BackTwiceFromTheCreditsLeavesTheGameRunning) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "by key" : "by button");
        goTo(game, SCENE_OPTIONS);
        game.tap("button_credits");
        reach<CreditsScene>();
        const Vec2 back = Driver::centerOf(game.find("button_back"));
        byKey ? game.tapKey(Key::BACK) : game.tap(back);
        reach<MainScene>();
        game.wait(REFLEX_SECONDS);
        byKey ? game.tapKeyAtOnce(Key::BACK) : game.tapAtOnce(back);
        game.step();
        EXPECT_FALSE(frameDriver().isQuitRequested());
    }
}

// The map's back button stands where the title's exit does, and the title fades in for a second: a press while it
// does, or a moment after, is not the exit's. Once the title has settled the exit quits.
TEST_P(ReflexPress, BackTwiceFromTheMapLeavesTheGameRunning) {
    for (const bool byKey : {false, true}) {
        for (const double delay : {REFLEX_SECONDS, 0.6, 1.0, 1.3}) {
            SCOPED_TRACE(testing::Message() << (byKey ? "by key" : "by button") << " after " << delay << " s");
            goTo(game, LEVEL_LAYOUT);
            game.wait(2);
            const Vec2 back = Driver::centerOf(game.find("button_back"));
            byKey ? game.tapKey(Key::BACK) : game.tap(back);
            ASSERT_EQ(MainScene::current_layout, START_LAYOUT);
            game.wait(delay);
            byKey ? game.tapKeyAtOnce(Key::BACK) : game.tapAtOnce(back);
            game.step();
            EXPECT_FALSE(frameDriver().isQuitRequested());
        }
    }
    game.wait(1);
    game.tap("button_exit");
    EXPECT_TRUE(frameDriver().isQuitRequested());
}

/// Back twice, quickly, as a player does to close what is in front: the second press comes a moment after the
/// first has closed it, or so soon that it goes down while the closing dialog fades and comes up after it has gone.
void pressBackTwice(GameDriver& game, bool overlapping) {
    game.tapKey(Key::BACK);
    if (overlapping) {
        game.wait(0.03);
        input().key(Key::BACK, true);
        game.wait(0.15);
        input().key(Key::BACK, false);
    } else {
        game.wait(REFLEX_SECONDS);
        game.tapKeyAtOnce(Key::BACK);
    }
    game.wait(1);
}

// Back closes what is in front; pressed twice quickly it closes that alone, and never leaves the screen or the
// dialog beneath.
TEST_P(ReflexPress, BackTwiceInTheBattleClosesOnlyWhatIsInFront) {
    enterCampaignLevel(game, 28);
    selectRobot(game);
    game.wait(0.7);
    const auto inBattle = [] { return BattleLayer::_instance && !frameDriver().isChangingScene(); };
    const auto openMoveDialog = [this] {
        game.tap(*lastAddCommand());
        game.wait(0.3);
        pickChip(game, numberOf(CommandId::SET_MOVE_MODE));
    };
    const auto openRoute = [&] {
        openMoveDialog();
        const int waypoint = numberOf(MoveMode::WAYPOINT);
        tapChoice(game, BOX_PARAM, waypoint);
        game.tap(*game.shown<FlatButtonBox>()->getEditButton(waypoint));
        game.wait(0.3);
        dismissGuide(game);
    };
    const auto openNotice = [&] {
        openMoveDialog();
        tapChoice(game, BOX_PARAM, numberOf(MoveMode::WAYPOINT));
        game.tap("Button_Done");
        game.wait(0.3);
    };
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<bool()> isOpen;
        std::function<bool()> beneathIsOpen;
    };
    const Case cases[] = {
        {"palette", [&] { game.tap(*lastAddCommand()); }, [&] { return game.shown<ChipList>() != nullptr; },
         [&] { return editorOpen(); }},
        {"move dialog", openMoveDialog, [&] { return game.shown<DialogChipSettings>() != nullptr; },
         [&] { return editorOpen(); }},
        {"route", openRoute, [&] { return game.shown<MinimapDialog>() != nullptr; },
         [&] { return game.shown<DialogChipSettings>() != nullptr; }},
        {"notice", openNotice, [&] { return game.shown<DialogMessageBox>() != nullptr; },
         [&] { return game.shown<DialogChipSettings>() != nullptr; }},
        {"help", [&] { game.tap("button_tips"); }, [&] { return game.shown<DialogHelp>() != nullptr; },
         [&] { return editorOpen(); }},
        {"level information", [&] { game.tap("button_info"); },
         [&] { return game.shown<DialogLevelInfo>() != nullptr; }, [&] { return editorOpen(); }},
    };
    for (const Case& shown : cases) {
        for (const bool overlapping : {false, true}) {
            SCOPED_TRACE(testing::Message() << shown.what << (overlapping ? ", overlapping" : ", after"));
            shown.open();
            game.wait(0.6);
            ASSERT_TRUE(shown.isOpen());
            pressBackTwice(game, overlapping);
            ASSERT_TRUE(inBattle());
            EXPECT_FALSE(shown.isOpen());
            EXPECT_TRUE(shown.beneathIsOpen());
            // Back out to the editor for the next case.
            for (int dialogs = 0; dialogs < 3 && game.shown<Dialog>(); ++dialogs) {
                game.tapKey(Key::BACK);
                game.wait(0.6);
            }
            ASSERT_TRUE(editorOpen());
        }
    }
}

// A press aimed elsewhere soon after a dialog goes is meant for what shows there: a button of the editor, and a robot
// on the map, whose choice is seen at once, even where the dialog lay.
TEST_P(ReflexPress, APressAimedElsewhereSoonAfterADialogGoesIsHeard) {
    enterCampaignLevel(game, 28);
    selectRobot(game);
    game.wait(0.7);
    for (const auto& [button, close] : {std::pair{"button_tips", "Button_Close"}, {"button_info", "button_close"}}) {
        SCOPED_TRACE(button);
        game.tap(button);
        game.wait(0.6);
        ASSERT_TRUE(game.shown<Dialog>());
        game.tap(close);
        ASSERT_TRUE(game.waitUntil([&] { return !game.shown<Dialog>(); }));
        game.tapAtOnce(Driver::centerOf(game.find("button_addline")));
        game.wait(0.5);
        EXPECT_EQ(AIWindow::_instance->lineList().lines().size(), 2u) << "a line added";
        game.tap("editor_undo");
        game.wait(0.5);

        game.tap(button);
        game.wait(0.6);
        game.tap(close);
        ASSERT_TRUE(game.waitUntil([&] { return !game.shown<Dialog>(); }));
        game.wait(0.2);
        ObjectList robots;
        ObjectManager::_instance->getRobotsByGroup(robots, TEAM_PLAYER);
        ASSERT_GE(robots.size(), 2u);
        const BaseObject* other = robots[0] == DataManager::getInstance()->getCurrentRobot() ? robots[1] : robots[0];
        game.tapAtOnce(screenPointOf(*other));
        game.wait(0.5);
        EXPECT_EQ(DataManager::getInstance()->getCurrentRobot(), other);
    }
}

// The same on the menus: Back twice from the privacy settings leaves the options screen up.
TEST_P(ReflexPress, BackTwiceFromTheOptionsDialogsStaysOnTheOptions) {
    goTo(game, SCENE_OPTIONS);
    for (const bool overlapping : {false, true}) {
        SCOPED_TRACE(overlapping ? "overlapping" : "after");
        game.tap("button_privacy");
        game.wait(0.6);
        ASSERT_TRUE(game.shown<DialogPrivacySettings>());
        pressBackTwice(game, overlapping);
        EXPECT_FALSE(game.shown<DialogPrivacySettings>());
        EXPECT_FALSE(frameDriver().isChangingScene());
        EXPECT_TRUE(game.shown<OptionsScene>());
    }
}

// A double press on the handle that narrows the window narrows it: the second press, where the map now shows, does
// not close the editor.
TEST_P(ReflexPress, ADoublePressOnTheWindowsEdgeLeavesTheEditorOpen) {
    enterCampaignLevel(game, 28);
    selectRobot(game);
    game.wait(0.7);
    for (const double delay : {0.05, REFLEX_SECONDS, 0.3}) {
        SCOPED_TRACE(testing::Message() << delay << " s after");
        game.tap("editor_expand");
        game.wait(1);
        pressTwice(Driver::centerOf(game.find("editor_collapse")), delay);
        EXPECT_TRUE(editorOpen());
        if (!editorOpen()) {
            selectRobot(game);
            game.wait(0.7);
        }
    }
}

// A press again where a popup's button was, a moment after, opens nothing beneath it: not the solutions in the
// browser, nor another screen.
TEST_P(ReflexPress, APressWhereAPopupOfTheOptionsWasLeavesTheScreenAsItWas) {
    goTo(game, SCENE_OPTIONS);
    for (const double delay : {REFLEX_SECONDS, HABIT_SECONDS}) {
        SCOPED_TRACE(testing::Message() << delay << " s after");
        game.tap("button_reset_game");
        game.wait(0.6);
        pressTwice(Driver::centerOf(game.find("button_cancel")), delay);
        EXPECT_TRUE(game.takeOpenedPages().empty());
        EXPECT_FALSE(frameDriver().isChangingScene());
        EXPECT_TRUE(game.shown<OptionsScene>());
        if (game.shown<Modal>())
            game.tapKey(Key::BACK);
        game.wait(1);
    }
}

// The clicks of a double click that the window reports together, after a slow frame, are two presses: the second
// reaches nothing that the first brought up. Agree on the consent leaves the title up, and back on the credits does
// not quit from the title.
TEST_P(ReflexPress, ADoubleClickOverASlowFrameReachesNothingTheFirstBroughtUp) {
    askForConsentOnTheTitle();
    ASSERT_TRUE(game.shown<DialogPrivacyPolicy>());
    doubleClickOverASlowFrame(Driver::centerOf(game.find("button_ok")));
    game.wait(2);
    EXPECT_FALSE(game.shown<DialogPrivacyPolicy>());
    EXPECT_EQ(MainScene::current_layout, START_LAYOUT) << "the second click started the game";

    goTo(game, SCENE_OPTIONS);
    game.tap("button_credits");
    reach<CreditsScene>();
    game.wait(1);
    doubleClickOverASlowFrame(Driver::centerOf(game.find("button_back")));
    reach<MainScene>();
    game.wait(1);
    EXPECT_FALSE(frameDriver().isQuitRequested());
}

// The title's press anywhere, which starts the game, waits as a deliberate button does: a press again where Agree
// was, by a player who expects the consent still there, does not start it; one elsewhere after the moment does.
TEST_P(ReflexPress, APressAgainWhereAgreeWasDoesNotStartTheGame) {
    askForConsentOnTheTitle();
    ASSERT_TRUE(game.shown<DialogPrivacyPolicy>());
    const Vec2 agree = pressAgainLater(game.find("button_ok"));
    // Until the map would have begun to slide in.
    game.wait(0.5);
    EXPECT_EQ(MainScene::current_layout, START_LAYOUT) << "the press again started the game";
    game.tap({agree.x, agree.y - 4 * InputDispatcher::HOLD_REACH});
    game.wait(1.5);
    EXPECT_EQ(MainScene::current_layout, LEVEL_LAYOUT);
}

// A screen that has come takes a press on what it plainly shows, a level or a button that cannot be taken back
// included, once the moment that holds the second press of a double press is over: from the end of the fade that
// brings it, or of the map's slide from the title.
TEST_P(ReflexPress, WhatAScreenShowsIsHeardAMomentAfterItStandsStill) {
    winLevels(3);
    // Until the fade into the screen has ended, past the screen in between.
    const auto byFade = [this](SceneId scene, MainSceneLayout layout) {
        return [this, scene, layout] {
            MainScene::init_layout = layout;
            TransScene::transTo(scene);
            ASSERT_TRUE(game.waitUntil([] { return frameDriver().isChangingScene(); }, 1));
            ASSERT_TRUE(game.waitUntil([this, scene] {
                const bool shown = scene == SCENE_MAIN      ? game.shown<MainScene>() != nullptr
                                   : scene == SCENE_OPTIONS ? game.shown<OptionsScene>() != nullptr
                                                            : game.shown<CreditsScene>() != nullptr;
                return shown && !frameDriver().isChangingScene();
            }));
        };
    };
    const auto left = [](SceneId from) {
        return [from] { return frameDriver().isChangingScene() || TransScene::getCurrentSceneId() != from; };
    };
    const auto levelOpened = [this] {
        game.wait(3);
        return !game.shown<MainScene>() || frameDriver().isChangingScene();
    };
    struct Case {
        const char* what;
        std::function<void()> bringUp;
        std::string target;
        std::function<bool()> heard;
    };
    const Case cases[] = {
        {"the map, as from a battle", byFade(SCENE_MAIN, LEVEL_LAYOUT), campaignLevelKey(3), levelOpened},
        {"the map, from the title",
         [this, byFade] {
             byFade(SCENE_MAIN, START_LAYOUT)();
             game.wait(2);
             game.tap(Vec2{visibleSize().width / 2, visibleSize().height / 2});
             // Until the map has stopped rising, past where it stands still at the top of its swing.
             game.wait(0.7);
             const Node& map = *game.find(campaignLevelKey(3)).parent();
             Vec2 last;
             ASSERT_TRUE(game.waitUntil([&] { return std::exchange(last, Driver::centerOf(map)) == last; }, 2));
         },
         campaignLevelKey(3), levelOpened},
        {"the options", byFade(SCENE_OPTIONS, START_LAYOUT), "button_back", left(SCENE_OPTIONS)},
        {"the credits", byFade(SCENE_CREDITS, START_LAYOUT), "button_back", left(SCENE_CREDITS)},
        {"the title", byFade(SCENE_MAIN, START_LAYOUT), "button_exit", [] { return frameDriver().isQuitRequested(); }},
    };
    for (const Case& screen : cases) {
        SCOPED_TRACE(screen.what);
        screen.bringUp();
        // A frame after the moment.
        game.wait(InputDispatcher::HOLD_SECONDS + 1.0 / 30);
        game.tapAtOnce(Driver::centerOf(game.find(screen.target)));
        game.wait(0.3);
        EXPECT_TRUE(screen.heard());
    }
}

// A key that went down while the screen was changing is not heard when it comes up on the next.
TEST_P(ReflexPress, AKeyHeldAcrossAChangeOfScreenIsNotHeard) {
    goTo(game, SCENE_OPTIONS);
    game.tap("button_credits");
    reach<CreditsScene>();
    game.tapKey(Key::BACK);
    ASSERT_TRUE(game.waitUntil([] { return frameDriver().isChangingScene(); }, 1));
    game.setKey(Key::BACK, true);
    game.waitForScene();
    game.wait(1);
    game.setKey(Key::BACK, false);
    game.step();
    EXPECT_FALSE(frameDriver().isQuitRequested());
}

INSTANTIATE_TEST_SUITE_P(Shapes, ReflexPress, testing::Values(Size{1280, 720}, Size{1024, 768}, Size{1600, 720}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

} // namespace
} // namespace vq::test
