/*
 * Works the program editor by touch in a running battle and compares different views of one
 * program: the text in the editor, the text in its file and the lines and chips that the robot has
 * loaded. The tests share the fixture's game and editor. An edit reaches the file when the window
 * closes or goes on to another tag or robot, so the order of taps decides what a later check of
 * stored() can see. Programs are compared as whole texts, which makes the order of lines and chips
 * count as well as their presence.
 */
#include "WindowTest.h"
#include "battle/control/BattleCamera.h"
#include "core/sound/SoundManager.h"
#include "editor/Offers.h"
#include "engine/io/Files.h"
#include "engine/text/Label.h"
#include "engine/widget/Panel.h"
#include "frontend/menu/PlayTimeLimit.h"
#include "support/HudTouches.h"

#include <gmock/gmock.h>

using namespace engine;

namespace vq::test {
namespace {

using ProgramWindow = WindowTest;

TEST_F(ProgramWindow, TouchesAloneBuildANestedProgramWithEveryKindOfParameter) {
    using enum ConditionId;
    using enum ComparisonOp;
    // Covers waypoint lists, a negative number, a condition with a waypoint besides its number,
    // two levels of nesting, a return from level two to level one, and an empty line in the
    // middle.
    const std::string wanted = program({
        {walk(MoveMode::WAYPOINT, "AB&"), command(CommandId::SET_AIMING_OFFSET, -12)},
        {sees, when(CHECK_HP, OP_GREATER_OR_EQ, 30), fire(), aimAt(TargetType::FARTHEST), chase},
        nested({when(VISIBLE_ENEMY_COUNT, OP_GREATER_THAN, 2), flee}),
        nested({when(CHECK_WAYPOINT_DISTANCE, OP_LESS_THAN, 3, "C"), signal}, 2),
        nested({when(CHECK_SIGNAL, {}, 2, "0"), walk(MoveMode::PATHFINDING, "B")}),
        {},
        {alert},
        nested({command(CommandId::SET_ALERT_TIME, 5)}),
    });
    game.load(field(""));
    editor.open(game.robot(TEAM_PLAYER));
    editor.enterProgram(wanted);
    editor.close();
    EXPECT_EQ(stored(), wanted);
    // Eight lines are written, one of them empty. The robot counts seven, while the stored text
    // checked above keeps all eight.
    EXPECT_EQ(game.robot(TEAM_PLAYER).lineCount, 7);
    EXPECT_FALSE(editor.window().isVisible());
}

TEST_F(ProgramWindow, TagsKeepTheirOwnPrograms) {
    open(program({{fire()}}));
    editor.addLine();
    editor.tap("tag_2");
    // The tap on tag 2 has already stored tag 1 with its new empty line, without the window being
    // closed.
    EXPECT_EQ(stored(1, 1), program({{fire()}, {}}));
    EXPECT_EQ(editor.text(), blank);
    EXPECT_EQ(game.find("tag_highlight").parent()->name(), "tag_2");
    EXPECT_EQ(game.robot(TEAM_PLAYER).chipCount, 0) << "the robot must not go on with the program of tag 1";
    // The added line could have been undone before the switch. The history does not follow to
    // another tag, where undoing it would change the wrong program.
    EXPECT_FALSE(isEnabled("editor_undo"));

    editor.tap("tag_1");
    EXPECT_EQ(editor.text(), program({{fire()}, {}}));
    EXPECT_EQ(game.robot(TEAM_PLAYER).chipCount, 1);
}

// The clipboard stands for the stored program of the robot copied from, not for its text at the
// moment of copying. The question before a paste depends on whether the program to be replaced has
// anything in it.
TEST_F(ProgramWindow, PastesTheCopiedProgramAsItIsStoredByThen) {
    open(program({{sees, fire()}}));
    // Nothing is copied yet, so this paste has to pass without effect. The one after the copy puts
    // the program over itself, which asks no question either.
    editor.tap("editor_paste");
    editor.tap("editor_copy");
    editor.tap("editor_paste");
    EXPECT_FALSE(game.shown<DialogMessageBox>());

    // This line is added after the copy was taken. Going to robot 2 stores it, and so the paste
    // below brings two lines, not one.
    editor.addLine();
    show(2);
    editor.addLine();
    editor.tap("editor_paste");
    EXPECT_FALSE(game.shown<DialogMessageBox>()) << "empty lines are not worth a question";
    const std::string copied = program({{sees, fire()}, {}});
    EXPECT_EQ(stored(2), copied);
    EXPECT_EQ(editor.text(), copied);
    EXPECT_EQ(game.robot(TEAM_PLAYER, 2).chipCount, 2);

    // The editor now holds the pasted chips and a third line, so pasting asks first. Cancelling
    // leaves all three lines, and confirming brings back the two that were copied.
    editor.addLine();
    editor.tap("editor_paste");
    editor.tap("button_cancel");
    EXPECT_EQ(editor.text(), program({{sees, fire()}, {}, {}}));
    editor.tap("editor_paste");
    answer(TextId::MESSAGE_PASTE_WARNING);
    EXPECT_EQ(editor.text(), copied);

    editor.tap("editor_clear");
    answer(TextId::MESSAGE_CLEAR_WARNING);
    EXPECT_EQ(editor.text(), blank);
    EXPECT_FALSE(isEnabled("editor_undo"));
    // Clearing empties the editor at once, but the stored program still has its chips at this
    // point.
    EXPECT_NE(stored(2), blank);
    editor.tap("editor_paste");
    EXPECT_FALSE(game.shown<DialogMessageBox>());
    EXPECT_EQ(editor.text(), copied);
}

// However a program reaches a level, from its stored file, a tag or the clipboard, it keeps what the level offers.
TEST_F(ProgramWindow, AProgramFromElsewhereKeepsWhatTheLevelOffers) {
    using enum ConditionId;
    using enum ComparisonOp;
    // Each case gives the level's bans, the program as written and what must be left of it. A lost
    // command leaves its line standing, even empty, while a lost condition takes the whole line.
    // In the third case five lines become four: the patrol goes, "ACB&" shrinks to "AB&", the path
    // to C goes, the line with a condition on C vanishes, and the last line is emptied. One chip
    // remains.
    const struct {
        const char* what;
        MapKeys bans;
        std::vector<TestLine> written;
        std::vector<TestLine> kept;
    } cases[] = {
        {"a banned condition takes its line and the lines nested under it",
         {{"ban_condition", "12"}},
         {{when(VISIBLE_FRIEND_COUNT, OP_GREATER_OR_EQ, 2), stand}, nested({fire()}), {sees, chase}},
         {{sees, chase}}},
        {"a banned command goes alone", {{"ban_command", "2"}}, {{sees, fire(), chase}}, {{sees, chase}}},
        {"banned modes and hidden waypoints",
         {{"ban_movemode", "6"}},
         {{walk(MoveMode::PATROL)},
          {walk(MoveMode::WAYPOINT, "ACB&")},
          {walk(MoveMode::PATHFINDING, "C")},
          {when(CHECK_WAYPOINT_DISTANCE, OP_LESS_THAN, 3, "C"), fire()},
          {walk(MoveMode::WAYPOINT, "C")}},
         {{}, {walk(MoveMode::WAYPOINT, "AB&")}, {}, {}}},
        {"nested lines where lines stay at the left",
         {{"ban_module", "6"}},
         {{sees, chase}, nested({fire()}), {fire()}},
         {{sees, chase}, {fire()}}},
    };
    for (const auto& [what, bans, written, kept] : cases) {
        SCOPED_TRACE(what);
        TestLevel level({"##############", //
                         "#.A......B...#", //
                         "#...1.2.....e#", //
                         "#.C..........#", //
                         "##############"});
        // Both robots get the same program: the first is read from its stored file, and the second
        // serves later as the source for the clipboard.
        level.robot('1', {.program = program(written)}).robot('2', {.program = program(written)});
        level.robot('e', {.team = 2}).waypoint('C', {{"type", "1"}});
        for (const auto& [key, value] : bans)
            level.property(key, value);
        game.load(level);
        int keptChips = 0;
        for (const TestLine& line : kept)
            keptChips += static_cast<int>(line.chips.size());
        // Checked before the editor has been opened, so the robot's own loading must have left out
        // what the level does not offer, without help from the window.
        EXPECT_EQ(game.robot(TEAM_PLAYER).chipCount, keptChips) << "the robot runs what the level offers";

        show(1);
        EXPECT_EQ(editor.text(), program(kept));
        // Emptying robot 1 first makes sure that the text compared after the paste came from the
        // clipboard and was not still there from before.
        editor.tap("editor_clear");
        answer(TextId::MESSAGE_CLEAR_WARNING);
        show(2);
        editor.tap("editor_copy");
        show(1);
        editor.tap("editor_paste");
        EXPECT_EQ(editor.text(), program(kept)) << "pasted";
    }
}

// Bans one module at a time and looks for the controls of them all, so a ban that takes too much
// fails just as one that takes too little.
TEST_F(ProgramWindow, EachBannedModuleIsGoneAndNoOther) {
    // A module may have several controls. Indenting has none in this table and is checked by its
    // effect on a line instead.
    const std::pair<EditorModule, const char*> controls[] = {
        {MODULE_TAGS, "tag_1"},
        {MODULE_CLIPBOARD, "editor_copy"},
        {MODULE_CLIPBOARD, "editor_paste"},
        {MODULE_CLIPBOARD, "editor_clear"},
        {MODULE_UNDO, "editor_undo"},
        {MODULE_UNDO, "editor_redo"},
        {MODULE_ADD_LINE, "button_addline"},
        {MODULE_CONDITIONS, "button_addcondition"},
        {MODULE_LINE_OPS, "line_op_button_delete"},
    };
    // Relies on the modules being numbered without a gap from MODULE_TAGS to MODULE_LINE_OPS; the
    // number itself is the value of the ban.
    for (int banned = MODULE_TAGS; banned <= MODULE_LINE_OPS; ++banned) {
        SCOPED_TRACE(banned);
        open(program({{stand}, {fire()}}), {{"ban_module", std::to_string(banned)}});
        editor.indentLine(2, 1);
        EXPECT_EQ(editor.line(2).indent(), banned == MODULE_INDENT ? 0 : 1);
        editor.tap(editor.line(1));
        // A control must be missing exactly when its own module is the banned one, so both sides
        // of the comparison are tested in every round.
        for (const auto& [module, name] : controls)
            EXPECT_EQ(game.tryFind(name) == nullptr, module == banned) << name;
    }
}

TEST_F(ProgramWindow, TheToolbarIsSharedOutOrGivesItsRoomToTheLines) {
    open(blank, {{"ban_module", "3"}});
    // A sixth of 640 is about 106.7, which is where the copy button stands once the ban has taken
    // its neighbours away.
    EXPECT_FLOAT_EQ(game.find("editor_copy").position().x, 640.0f / 6);
    EXPECT_EQ(editor.list().position().y, 70);
    open(blank, {{"ban_module", "2,3"}});
    EXPECT_FALSE(game.tryFind("toolbar"));
    // Without a toolbar the list moves from 70 to 10, so the lines gain 60 units of height.
    EXPECT_EQ(editor.list().position().y, 10);
}

TEST_F(ProgramWindow, OffersWhatTheMapAndTheLineAllow) {
    open(program({{stand, fire(), signal}}),
         {{"ban_command", "3,4"}, {"ban_condition", "1,2,4,6,7,9,10,11,12,13,14,15"}});
    // Commands 3 and 4 are banned and those already on the line are left out, which leaves 5 and
    // 6.
    EXPECT_EQ(getAvailableChips(ChipCategory::CHIP_COMMAND, editor.line(1).content()), (std::vector{5, 6}));
    // The level offers no condition at all, and the notice says so rather than blame the line.
    editor.tap("button_addcondition");
    answer(TextId::NO_CONDITION_OFFERED);
    // A command goes once on a line: this one has all that the level offers.
    open(program({{stand, fire()}}), {{"ban_command", "3,4,5,6"}});
    editor.tap("button_addcommand");
    answer(TextId::NO_AVAILABLE_COMMAND);

    game.load(TestLevel({"###", "#1#", "###"}).robot('1'));
    // The order is compared too: 12 stands between 6 and 7. Number 11, banned in the first level,
    // is absent here without a ban, on a map that holds nothing but the robot.
    EXPECT_EQ(getAvailableChips(ChipCategory::CHIP_CONDITION, {}), (std::vector{1, 2, 4, 6, 12, 7, 9, 10, 13, 14, 15}));
}

TEST_F(ProgramWindow, WidensOverTheMapAndKeepsItsScroll) {
    open(program(std::vector<TestLine>(12, {stand})));
    editor.scrollTo(12);
    // Taken before widening, since the row must be found at exactly the same point afterwards; a
    // list that scrolled back to its top would move it.
    const Vec2 lastRow = editor.pointAt(12);
    editor.tap("editor_expand");
    EXPECT_EQ(editor.window().contentSize(), (Size{1280, 720}));
    EXPECT_FALSE(game.battle().camera().isDebugMode());
    EXPECT_EQ(editor.pointAt(12), lastRow);
    editor.tap("editor_collapse");
    EXPECT_EQ(editor.window().editorWidth(), EDITOR_HALF);
    EXPECT_TRUE(game.battle().camera().isDebugMode());
}

// Follows one line that is too long even for the widened window through adding, reordering,
// removing and panning, first in the editor and then in the narrow live view.
TEST_F(ProgramWindow, ALineLongerThanTheWidenedWindowIsDraggedIntoReach) {
    // Builds the expected text straight from a document, so that twenty conditions need not be
    // entered by touch.
    const auto longLine = [this](int conditions, std::vector<ProgramChip> commands) {
        return ProgramDocument{
            {{.conditions = std::vector<ProgramChip>(conditions, {.info = sees}), .commands = std::move(commands)}}}
            .text();
    };
    open(longLine(20, {}));
    editor.addChip(1, fire());
    editor.addChip(1, chase);
    // Nobody panned the list here: adding the chips has moved it along to the end of the line.
    EXPECT_GT(editor.list().pan(), 0);
    // Dropping the second command on the first swaps them, and dropping the twentieth condition
    // away from the line removes it. That leaves 19 conditions, with chase before fire.
    editor.drag(commandChip(1, 1), Driver::centerOf(commandChip(1, 0)));
    editor.drag(conditionChip(1, 19), {600, 200});
    EXPECT_EQ(editor.text(), longLine(19, {{.info = chase}, {.info = fire()}}));
    // Its number, panned away with its handle, stands at the left edge instead, and a press there takes no chip.
    game.wait(0.1);
    const Panel& gutter = editor.list().numberGutter();
    ASSERT_TRUE(gutter.isShown());
    std::vector<const Label*> numbers;
    for (const Node* child : gutter.children())
        if (const auto* number = dynamic_cast<const Label*>(child))
            numbers.push_back(number);
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers.front()->text(), "1");
    EXPECT_FALSE(editor.line(1).childByName("line_number")->isVisible()) << "one number for the line, not two";
    const std::string untouched = editor.text();
    game.drag(Driver::centerOf(*numbers.front()), {600, 400});
    EXPECT_EQ(editor.text(), untouched);

    editor.tap("editor_collapse");
    play();
    const float before = editor.list().pan();
    const Vec2 overAChip{300, editor.pointAt(1).y};
    // A finger moving 200 to the left raises the pan by 200. The text must not change its chips'
    // order here, as the drag starts on a chip.
    game.drag(overAChip, overAChip - Vec2{200, 10});
    EXPECT_NEAR(editor.list().pan(), before + 200, 0.01) << "the live view pans from anywhere";
    const Vec2 onTheBar = editor.list().toWorld({500, 4});
    // On the bar the direction is reversed: moving left lowers the pan, and 480 units are enough
    // to bring it back to 0.
    game.drag(onTheBar, onTheBar - Vec2{480, 0});
    EXPECT_EQ(editor.list().pan(), 0) << "the bar goes the way of the finger";
    game.wait(0.1);
    EXPECT_FALSE(editor.list().numberGutter().isShown()) << "the handles are in sight again";
    EXPECT_TRUE(editor.line(1).childByName("line_number")->isVisible());
    show(2);
    // The second robot's program fits, so there is no room to pan, and the pan of the long line
    // must not be carried over to it.
    EXPECT_EQ(editor.list().innerSize().width, editor.list().contentSize().width);
    EXPECT_EQ(editor.list().pan(), 0);
}

TEST_F(ProgramWindow, WhatAddsClicksAndWhatRemovesOrClosesSoundsDifferent) {
    open(program({{fire()}, {stand}}));
    // Empties the record of sounds before playing one, so that what it returns belongs to that
    // sound alone.
    const auto soundOf = [this](SoundId sound) {
        game.takeSounds();
        playSound(sound);
        return game.takeSounds();
    };
    const auto click = soundOf(SOUND_BUTTON_1);
    const auto removal = soundOf(SOUND_BUTTON_3);
    // If the two sounds were recorded alike, the comparisons below would pass whatever was played.
    ASSERT_NE(click, removal);

    // The order matters: undo needs the line just added, redo needs the undo, and the window must
    // end up expanded for the collapse that follows.
    for (const char* button :
         {"button_addline", "editor_undo", "editor_redo", "editor_copy", "tag_1", "editor_expand"}) {
        editor.tap(button);
        EXPECT_EQ(game.takeSounds(), click) << button;
    }
    editor.tap("editor_collapse");
    EXPECT_EQ(game.takeSounds(), removal);
    editor.drag(commandChip(1), OUTSIDE);
    EXPECT_EQ(game.takeSounds(), removal);
    editor.drag(editor.line(2), OUTSIDE);
    EXPECT_EQ(game.takeSounds(), removal);
    editor.close();
    EXPECT_EQ(game.takeSounds(), removal);
}

TEST_F(ProgramWindow, TheHintMakesWayForAFourthLine) {
    open(program({{}, {}, {}}));
    EXPECT_TRUE(game.tryFind("hint"));
    editor.addLine();
    EXPECT_FALSE(game.tryFind("hint"));
    show(2);
    // The second robot has a short program, so the hint is back: it depends on the program shown
    // and is not dismissed for good.
    EXPECT_TRUE(game.tryFind("hint"));
}

TEST_F(ProgramWindow, TeachesTheOrderOfLinesOnlyByAnExceptionBelowItsRule) {
    open(blank);
    DataManager& data = *DataManager::getInstance();
    // Set before the window opens for robot 2, since the number of tags checked at the end depends
    // on it.
    data.playerLevelMode = false;
    show(2);
    editor.window().loadFromData(program({{sees, flee}, {chase}}));
    editor.window().saveAI();
    EXPECT_FALSE(data.doneTasks.contains(TASK_ORDER_LINES));
    editor.moveLine(2, 1, 0);
    editor.window().saveAI();
    EXPECT_TRUE(data.doneTasks.contains(TASK_ORDER_LINES));
    EXPECT_FALSE(game.tryFind("tag_4")) << "the campaign has three tags";
}

TEST_F(ProgramWindow, QuittingKeepsTheEditsButNotTheChipThatThePaletteWaitsFor) {
    open(program({{fire()}}));
    const std::string folder = DataManager::getInstance()->getRobotAIPath({.robotIndex = 1});
    editor.addLine();
    game.tap("button_addcommand");
    // Makes sure that the palette is still waiting for a choice when the game is relaunched;
    // otherwise the test would prove nothing about the unfinished chip.
    ASSERT_FALSE(editor.window().isReady());
    game.relaunch();
    EXPECT_EQ(files::read(folder + "/ai_1.json"), program({{fire()}, {}}));
}

TEST_F(ProgramWindow, TheEndOfThePlayTimeKeepsTheEdits) {
    enterCampaignLevel(game, 1);
    const std::string folder = DataManager::getInstance()->getRobotAIPath({.robotIndex = 1});
    editor.open(game.robot(TEAM_PLAYER));
    editor.addChip(1, walk(MoveMode::WAYPOINT, "A"));
    antiAddictionTimeLimit(0);
    game.waitForScene();
    // The editor was never closed, so the chip can be in the file only because the end of the play
    // time stored it.
    EXPECT_EQ(files::read(folder + "/ai_1.json"), program({{walk(MoveMode::WAYPOINT, "A")}}));
}

TEST_F(ProgramWindow, PointsAtTheAddButtonOnceItsHelpIsReadAndUntilItIsPressed) {
    enterCampaignLevel(game, 1);
    editor.open(game.robot(TEAM_PLAYER));
    EXPECT_FALSE(editor.window().find("guide_arrow"));
    editor.close();

    DataManager& data = *DataManager::getInstance();
    // Every topic is marked as read, so the test need not know which of them holds back the arrow.
    for (int topic = 0; topic < std::ssize(data.helpTerms); ++topic)
        data.setHelpItemRead(topic);
    editor.open(game.robot(TEAM_PLAYER));
    EXPECT_TRUE(editor.window().find("guide_arrow"));
    game.tap("button_addcommand");
    EXPECT_FALSE(editor.window().find("guide_arrow"));
}

TEST_F(ProgramWindow, LeavesARemovedRobotAloneAndStillSaves) {
    open(program({{fire()}, {stand}}));
    // The reference keeps the robot alive after the battle has stopped, so that its chips can
    // still be counted below.
    const RefPtr<BaseRobot> robot = &game.robot(TEAM_PLAYER);
    editor.drag(editor.line(1), OUTSIDE);
    game.battle().stopGame();
    EXPECT_EQ(editor.window().robot(), nullptr);
    editor.tap("tag_2");
    editor.close();
    // The robot keeps the two chips it had loaded, although the editor has dropped a line and gone
    // to another tag since. The stored program has the edit.
    EXPECT_EQ(robot->chipCount, 2);
    EXPECT_EQ(stored(), program({{stand}}));
}

TEST_F(ProgramWindow, ADamagedProgramIsSetAsideAndASoundOneIsNot) {
    open(program({{fire()}}));
    const std::string file = DataManager::getInstance()->getRobotAIPath({.robotIndex = 1}) + "/ai_1.json";
    editor.addLine();
    editor.close();
    EXPECT_FALSE(files::isFile(file + ".damaged"));

    // The first text breaks off in the middle, and the second is well-formed JSON with a number
    // where the list of lines belongs. Both count as damaged. The second gets another suffix
    // because the first copy is still there and must not be overwritten.
    for (const auto& [text, suffix] : {std::pair{R"({"ai":[{"comds":)", ".damaged"}, {R"({"ai":7})", ".damaged2"}}) {
        files::write(file, text);
        show(1);
        // Found as the editor opens, set aside then, and the player told then where the first went, and that once.
        EXPECT_EQ(files::read(file + suffix), text);
        game.wait(0.5);
        EXPECT_EQ(game.all<DialogMessageBox>().size(), suffix == std::string(".damaged") ? 1u : 0u);
        if (game.shown<DialogMessageBox>()) {
            EXPECT_THAT(game.find<Text>("text_message").text(), testing::HasSubstr("ai_1.json.damaged"));
            game.tap("button_ok");
        }
        editor.close();
        // Closing writes an empty program under the usual name, and the copy set aside must come
        // through that unchanged.
        EXPECT_EQ(stored(), R"({"ai":[]})");
        EXPECT_EQ(files::read(file + suffix), text);
    }
}

TEST_F(ProgramWindow, ADamagedProgramLeavesALineToWriteOnWhereNoneCanBeAdded) {
    open("{", {{"ban_module", "2,4"}});
    // The player is told at once that the file was set aside.
    game.wait(0.5);
    EXPECT_TRUE(game.shown<DialogMessageBox>());
    game.tap("button_ok");
    editor.addChip(1, fire());
    editor.close();
    EXPECT_EQ(stored(), program({{fire()}}));
}

TEST_F(ProgramWindow, ShowsWhatCanBeReadOfADamagedProgram) {
    // Wraps one line in another: a depth of 2 gives {"ai":[{"children":[{"children":[]}]}]}, which
    // is two lines.
    const auto nest = [](int depth) {
        std::string opening;
        std::string closing;
        for (int i = 0; i < depth; ++i) {
            opening += R"({"children":[)";
            closing += "]}";
        }
        return R"({"ai":[)" + opening + closing + "]}";
    };
    // Text without a readable list gives no lines. The fourth text has two entries, a bare 3 and
    // an object with members of the wrong kind, and shows two lines. Nesting of 100 is shown
    // whole, while 100000 is cut at the deepest indent; indents count from 0, hence the one added.
    const std::pair<std::string, int> lineCounts[] = {
        {R"({"ai":[{"comds":[{"cid")", 0},
        {"[1]", 0},
        {R"({"ai":7})", 0},
        {R"({"ai":[3,{"conds":"x","comds":[null,{"cid":1,"param":8,"data":"\u4e00\u4e8c\u4e09"}],"children":{}}]})", 2},
        {nest(100), 100},
        {nest(100000), ProgramDocument::MAX_INDENT + 1},
    };
    for (const auto& [text, count] : lineCounts) {
        open(text);
        // Drawing a frame puts the odd lines through layout and rendering as well, beyond merely
        // being counted.
        game.draw();
        EXPECT_EQ(editor.list().lineCount(), count) << text.substr(0, 60);
    }

    open(R"({"ai":[{"conds":[{"cid":99,"op":3},{"cid":2,"op":3}]}]})");
    // The unknown condition 99 stays in its place as 0 instead of vanishing, condition 2 is kept,
    // and both lose their op.
    EXPECT_EQ(editor.text(), R"({"ai":[{"conds":[{"uid":0,"cid":0},{"uid":1,"cid":2}]}]})");
}

} // namespace
} // namespace vq::test
