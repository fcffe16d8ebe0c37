/*
 * Drives the chip parameter dialog by touch and key, and checks what ends up in the chip, in the
 * program's text and in the undo history. Most tests open a program with one chip, or pick a new
 * one from the palette, change it, and then confirm, cancel or delete. The dialog writes each
 * change straight into the chip it edits, so the tests hold a reference to that chip and watch it
 * change, and closing without confirming has to put the old values back. The later tests cover the
 * preview picture, banned modes and tutorial tasks.
 */
#include "ChipDialogTest.h"
#include "battle/map/MapManager.h"
#include "battle/objects/Waypoint.h"
#include "editor/lines/ChipFace.h"
#include "editor/settings/RulePreview.h"
#include "editor/waypoints/MinimapDialog.h"
#include "engine/scene/FrameDriver.h"
#include "engine/skeleton/SkeletonNode.h"
#include "ui/controls/FlatSlider.h"

using namespace engine;

namespace vq::test {
namespace {

using enum ComparisonOp;
using enum ConditionId;
using ChipSettings = ChipDialogTest;

TEST_F(ChipSettings, EveryChipAndModeCanBeEnteredByTouch) {
    // Among the values are range limits, such as -36 for the aiming offset, so that the controls
    // are also driven to their ends.
    std::vector<ChipInfo> chips{alert,
                                sees,
                                when(CHECK_HP, OP_LESS_OR_EQ, 35),
                                when(CHECK_TARGET_HP, OP_GREATER_THAN, 100),
                                when(CHECK_TARGET_DISTANCE, OP_GREATER_OR_EQ, 7),
                                when(VISIBLE_ENEMY_COUNT, OP_EQUAL, 10),
                                when(VISIBLE_FRIEND_COUNT, OP_NOT_EQUAL, 2),
                                when(CHECK_MATCH_TIME, OP_GREATER_THAN, 120),
                                when(CHECK_TARGET_DIRECTION, OP_LESS_THAN, 11),
                                when(CHECK_TARGET_INDEX, OP_EQUAL, 20),
                                when(CHECK_WAYPOINT_DISTANCE, OP_GREATER_THAN, 4, "C"),
                                when(CHECK_SIGNAL, {}, 9, "0"),
                                fire(),
                                fire(AttackMode::CEASE_FIRE),
                                command(CommandId::SET_ALERT_TIME, 10),
                                command(CommandId::SET_AIMING_OFFSET, -36),
                                command(CommandId::SET_SIGNAL, 5, "0")};
    // Two modes are refused on confirmation unless they name a waypoint, so they get one here. The
    // route is out of alphabetical order, so a dialog that sorted the points instead of keeping
    // the order of the taps would fail.
    for (const MoveMode mode : data().getAvailableMoveModes())
        chips.push_back(walk(mode, mode == MoveMode::WAYPOINT ? "BAC&" : mode == MoveMode::PATHFINDING ? "B" : ""));
    for (const TargetType type : data().getAvailableTargetTypes())
        chips.push_back(aimAt(type));

    open(blank);
    for (const ChipInfo& chip : chips) {
        openPalette(chip.category);
        enterChip(game, chip);
        EXPECT_EQ(editor.text(), program({{chip}}));
        editor.tap("editor_undo");
        // Stops the test on failure, because the next chip is entered into this same program and
        // has to find it blank.
        ASSERT_EQ(editor.text(), blank) << "A new chip is one undo step";
    }
}

TEST_F(ChipSettings, OnlyAConfirmedChangeIsKeptAndRecorded) {
    const ChipInfo before = when(CHECK_HP, OP_LESS_THAN, 50);
    ChipInfo& chip = edit(before);
    tap("Button_Done");
    // Confirming without a change must not leave an empty step in the undo history.
    EXPECT_FALSE(isEnabled("editor_undo"));

    editOnlyChip();
    tapChoice(game, BOX_OP, numberOf(OP_EQUAL));
    const Vec2 ball = Driver::centerOf(*game.shown<FlatSlider>());
    game.drag(ball, ball + Vec2{600, 0});
    // The drag goes far past the end of the slider, which stops at 100. The chip already holds the
    // new values here, before anything is confirmed.
    EXPECT_EQ(chip, when(CHECK_HP, OP_EQUAL, 100));
    // A tap outside the dialog cancels it, which must undo both the operator and the value.
    game.tap(CORNER);
    editor.waitForRest();
    EXPECT_EQ(chip, before);
    EXPECT_FALSE(isEnabled("editor_undo"));

    editOnlyChip();
    enterParameters(game, when(CHECK_HP, OP_EQUAL, 48));
    // One undo must go back from = 48 to < 50 at once, although operator and value were set by
    // separate touches.
    editor.tap("editor_undo");
    EXPECT_EQ(editor.text(), program({{before}}));
}

TEST_F(ChipSettings, NothingActsWhileTheDialogFadesOut) {
    const ChipInfo chip = when(CHECK_HP, OP_LESS_THAN, 50);
    int closings = 0;
    const Connection counter = EVENT_HIDE_CHIP_SETTINGS_DIALOG.listen([&] { ++closings; });

    for (const std::string first : {"Button_Done", "button_delete", "button_close"}) {
        for (const std::string second : {"Button_Done", "button_delete", "button_increase", "operator"}) {
            SCOPED_TRACE(testing::Message() << first << ", then " << second);
            edit(chip);
            // Set back after the chip is opened, so that just the closings caused by the two taps
            // below are counted.
            closings = 0;
            // Uses game.tap rather than the fixture's tap, which would wait 0.25 seconds and let
            // the dialog fade before the second touch. The outcome must depend on the first button
            // alone: a delete leaves a blank program, and the other two leave the chip as it was,
            // whatever is touched next.
            game.tap(first);
            game.tap(second == "operator" ? *game.shown<FlatButtonBox>()->getButton(3) : game.find(second));
            editor.waitForRest();
            EXPECT_EQ(closings, 1);
            EXPECT_EQ(editor.text(), first == "button_delete" ? blank : program({{chip}}));
        }
    }
}

TEST_F(ChipSettings, ControlsElsewhereDoNotReachTheLastChip) {
    const ChipInfo& chip = edit(when(CHECK_HP, OP_LESS_THAN, 50));
    tap("Button_Done");
    // A slider that belongs to no dialog changes its value. If the closed dialog still listened to
    // sliders, the chip's 50 would turn into 7.
    FlatSlider::create(SLIDER_STYLE_DEFAULT)->setValue(7);
    EXPECT_EQ(chip.param, 50);
}

TEST_F(ChipSettings, CancellingANewChipRemovesItAndGivesTheSpeedBack) {
    open(blank);
    // The dialog sets the speed to 1 while it is open and has to remember the gear it found, here
    // 3, to restore it on closing.
    frameDriver().setTimeGear(3);
    pick(fire());
    EXPECT_EQ(frameDriver().timeGear(), 1);
    tap("button_close");
    EXPECT_EQ(editor.text(), blank);
    EXPECT_TRUE(editor.window().isReady());
    EXPECT_EQ(frameDriver().timeGear(), 3);
}

TEST_F(ChipSettings, TheBackKeyClosesOneDialogAtATimeANoticeFirst) {
    const ChipInfo before = walk(MoveMode::WAYPOINT);
    const ChipInfo& chip = edit(before);
    // The chip is in this mode already, and tapping the selected waypoint mode again opens the
    // map. Its button_done then brings up the notice, since no waypoint has been chosen.
    tapChoice(game, BOX_PARAM, before.param);
    ASSERT_TRUE(game.shown<MinimapDialog>());
    tap("button_done");
    ASSERT_TRUE(game.shown<DialogMessageBox>());

    game.tapKey(Key::BACK);
    EXPECT_FALSE(game.shown<DialogMessageBox>());
    EXPECT_TRUE(game.shown<MinimapDialog>());
    game.tapKey(Key::BACK);
    // Lets the map fade out before the next key, which is meant for the editor beneath it.
    game.wait(0.25);
    EXPECT_FALSE(game.shown<MinimapDialog>());
    EXPECT_TRUE(isEditorOpen());

    game.tapKey(Key::BACK);
    editor.waitForRest();
    EXPECT_FALSE(isEditorOpen());
    EXPECT_EQ(chip, before);
    EXPECT_TRUE(editor.window().isReady());
}

TEST_F(ChipSettings, OpeningBringsAValueIntoItsRange) {
    // Pairs of a stored value and the value the dialog opens with. A check for signal 0 is raised
    // to 1, while the command that sets a signal accepts 0.
    const std::pair<ChipInfo, int> cases[] = {{when(CHECK_TARGET_INDEX, {}, 0), 1},
                                              {when(CHECK_HP, {}, 900), 100},
                                              {when(CHECK_SIGNAL, {}, 0), 1},
                                              {command(CommandId::SET_AIMING_OFFSET, -99), -36},
                                              {command(CommandId::SET_SIGNAL, 0, "1"), 0},
                                              {fire(AttackMode::SKILL_ATTACK), 2}};
    for (const auto& [stored, shown] : cases) {
        const ChipInfo& chip = edit(stored);
        EXPECT_EQ(chip.param, shown);
        tap("button_close");
        // The corrected value lasts only as long as the dialog: closing it brings back even a
        // stored value that was out of range, such as 900.
        EXPECT_EQ(chip, stored);
    }
}

TEST_F(ChipSettings, ADirectionReadsAsTheHourOfAClockAndIsStoredAsItWas) {
    // Only the label turns 0 into 12. The parameter itself goes from 0 to 1, so one step takes the
    // label from 12 to 1 o'clock.
    ChipInfo& chip = edit(when(CHECK_TARGET_DIRECTION, OP_EQUAL, 0));
    EXPECT_EQ(shownText("text_label"), "12" + textOf(TextId::OCLOCK));
    tap("button_increase");
    EXPECT_EQ(shownText("text_label"), "1" + textOf(TextId::OCLOCK));
    tap("Button_Done");
    EXPECT_EQ(chip.param, 1);
}

TEST_F(ChipSettings, TheSliderShowsItsValueWithTheUnitOfTheChipsFace) {
    const ChipInfo cases[] = {when(CHECK_MATCH_TIME, OP_LESS_THAN, 30), command(CommandId::SET_ALERT_TIME, 4),
                              when(CHECK_TARGET_DIRECTION, OP_EQUAL, 6), when(CHECK_HP, OP_LESS_THAN, 50),
                              when(VISIBLE_ENEMY_COUNT, OP_GREATER_OR_EQ, 2)};
    for (const ChipInfo& stored : cases) {
        const ChipInfo& chip = edit(stored);
        const std::string slider = shownText("text_label");
        // The space keeps a shorter number from passing as the end of a longer one: a slider at
        // "2" does not match a face that reads "≥ 12". A face without an operator has to equal the
        // slider's text.
        EXPECT_TRUE(ChipFace::of(chip).text.ends_with(" " + slider) || ChipFace::of(chip).text == slider)
            << ChipFace::of(chip).text << " beside " << slider;
        tap("button_close");
    }
}

TEST_F(ChipSettings, EachOpeningShowsOnlyItsOwnControls) {
    open(blank);
    // The signal's dialog comes first because it has two button boxes and the green title, which
    // would still be found below if one opening left its controls to the next.
    pick(signal);
    EXPECT_EQ(game.all<FlatButtonBox>().size(), 2u);
    EXPECT_TRUE(game.tryFind("image_title_green"));
    tap("button_close");

    pick(alert);
    editOnlyChip();
    EXPECT_TRUE(game.all<FlatButtonBox>().empty());
    EXPECT_FALSE(game.tryFind("image_title_green"));
    EXPECT_EQ(DialogChipSettings::_instance->mainPanel()->contentSize().height, 380);
}

// Another mode has no use for the chip's waypoints, which are not kept in it; but going back to the mode they were set
// for brings them back, as they were when the dialog opened, through any other mode, a waypoint mode among them.
TEST_F(ChipSettings, AChangeOfModeSetsTheWaypointsAsideAndExplainsTheNewMode) {
    const std::pair<ChipInfo, std::vector<MoveMode>> cases[] = {
        {walk(MoveMode::WAYPOINT, "AB"), {MoveMode::PATROL}},
        {walk(MoveMode::WAYPOINT, "AB"), {MoveMode::PATHFINDING, MoveMode::STAND}},
        {walk(MoveMode::PATHFINDING, "B"), {MoveMode::WAYPOINT}},
    };
    for (const auto& [before, others] : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << before.param << " with " << before.data);
        const ChipInfo& chip = edit(before);
        for (const MoveMode other : others) {
            tapChoice(game, BOX_PARAM, numberOf(other));
            EXPECT_EQ(chip.data, "") << "in mode " << numberOf(other);
        }
        if (others.front() == MoveMode::PATROL) {
            EXPECT_EQ(shownText("text_description"), textOf(TextId::DESC_PATROL));
            EXPECT_EQ(game.shown<SkeletonNode>()->animation(), "xunluo");
        }
        // Going back must restore the waypoints without opening the map. Only a further tap, on
        // the mode now selected, opens it, as the next step does to see the old route there.
        tapChoice(game, BOX_PARAM, before.param);
        EXPECT_EQ(chip.data, before.data);
        EXPECT_FALSE(game.shown<MinimapDialog>());
        if (before.is(MoveMode::WAYPOINT)) {
            tapChoice(game, BOX_PARAM, before.param);
            EXPECT_EQ(shownText("text_waypoints"), before.data);
            tap("button_close");
        }
        // Confirming succeeds without a notice only if the restored waypoints are really in the
        // chip and not just on display.
        tap("Button_Done");
        editor.waitForRest();
        EXPECT_FALSE(isEditorOpen());
        EXPECT_EQ(editor.text(), program({{before}}));
    }
}

TEST_F(ChipSettings, AChipWithoutItsWaypointIsRefused) {
    const std::pair<ChipInfo, TextId> cases[] = {{walk(MoveMode::WAYPOINT), TextId::MESSAGE_SET_WAYPOINTS},
                                                 {walk(MoveMode::PATHFINDING), TextId::MESSAGE_SELECT_WAYPOINT},
                                                 {when(CHECK_WAYPOINT_DISTANCE), TextId::MESSAGE_SELECT_WAYPOINT}};
    for (const auto& [chip, message] : cases) {
        edit(chip);
        // The refusal is checked twice, first on confirming the editor and then on confirming the
        // map with nothing chosen.
        tap("Button_Done");
        answerNotice(message);

        // A command reaches the map through its own mode, which is already selected; a condition
        // has a button for it.
        if (chip.isCommand())
            tapChoice(game, BOX_PARAM, chip.param);
        else
            tap("button_waypoint_distance");
        tap("button_done");
        answerNotice(message);
        tapWaypoints(game, "B");
        // With a waypoint chosen, this one tap closes the map and confirms the editor too, so no
        // tap on Button_Done follows.
        tap("button_done");
        editor.waitForRest();
        EXPECT_FALSE(isEditorOpen());
        EXPECT_EQ(game.shown<DraggableButton>()->chipInfo.data, "B");
    }
}

TEST_F(ChipSettings, OffersNoModeThatIsBannedOrLacksWaypoints) {
    open(program({{walk(MoveMode::WAYPOINT)}}), {{"ban_movemode", "6"}});
    // The waypoints are hidden before the chip is opened, so that the dialog finds none on the map
    // when it offers its modes.
    for (Waypoint* waypoint : MapManager::_instance->visibleWaypoints())
        waypoint->setVisible(false);
    editOnlyChip();

    const FlatButtonBox& modes = *game.shown<FlatButtonBox>();
    for (const MoveMode mode : {MoveMode::PATROL, MoveMode::WAYPOINT, MoveMode::PATHFINDING})
        EXPECT_FALSE(modes.getButton(numberOf(mode)));
    // STAND is merely shown as selected, since the chip's own mode is not on offer. The chip stays
    // in WAYPOINT mode, which is why confirming still asks for waypoints.
    EXPECT_EQ(modes.selectedButton->id, numberOf(MoveMode::STAND));
    tap("Button_Done");
    answerNotice(TextId::MESSAGE_SET_WAYPOINTS);
}

// A row of modes wraps only when it is full, the rows are even, and each stays within the panel whichever mode is
// selected.
TEST_F(ChipSettings, ModesFillTheirRowBeforeTheyWrap) {
    for (const char* banned : {"1,5,6,8,9", ""}) {
        SCOPED_TRACE(testing::Message() << "banned " << banned);
        open(program({{stand}}), {{"ban_movemode", banned}});
        editOnlyChip();
        const FlatButtonBox& modes = *game.shown<FlatButtonBox>();
        // The dialog widens for a box that its panel cannot hold.
        const Node& panel = game.find("Panel_Main");
        const float right = panel.toWorld({panel.contentSize().width, 0}).x;
        std::vector<FlatButton*> items;
        // Collected in the order the modes are offered, so that an index in items is also a place
        // in the layout, counted row by row.
        for (const MoveMode mode : DataManager::getInstance()->offeredMoveModes())
            if (FlatButton* item = modes.getButton(numberOf(mode)))
                items.push_back(item);
        // Each mode is selected in turn because a selected one may show an edit button, which then
        // is the item's right end and has to fit in the panel as well.
        for (FlatButton* chosen : items) {
            game.tap(*chosen);
            game.wait(0.25);
            for (const FlatButton* item : items) {
                const Node* edit = modes.getEditButton(item->id);
                const Node& last = edit && item->selected ? *edit : *item;
                EXPECT_LE(last.toWorld({last.contentSize().width, 0}).x, right);
            }
        }
        if (items.size() == 4) {
            EXPECT_FLOAT_EQ(modes.contentSize().height, 80);
            EXPECT_EQ(items.front()->position().y, items.back()->position().y);
        } else {
            // Nine in rows of three, rather than a last row of one.
            ASSERT_EQ(items.size(), 9u);
            // Three to a row puts items 0 to 2 in the first row, 3 to 5 in the second and 6 to 8
            // in the third. Hence 2 is level with 0, 8 with 6, and 3 is not level with 0.
            EXPECT_EQ(items[2]->position().y, items[0]->position().y);
            EXPECT_EQ(items[8]->position().y, items[6]->position().y);
            EXPECT_NE(items[3]->position().y, items[0]->position().y);
        }
        tap("button_close");
    }
}

// The diagram plays alike for every value; the rule over it is the one picked, and so is its verdict as it plays.
TEST_F(ChipSettings, ThePreviewShowsTheRulePickedAndWhenItHolds) {
    edit(when(ConditionId::CHECK_HP, ComparisonOp::OP_LESS_THAN, 50));
    tapChoice(game, BOX_OP, numberOf(ComparisonOp::OP_GREATER_OR_EQ));
    stepSliderTo(game, 91);
    const RulePreview& preview = *game.shown<RulePreview>();
    EXPECT_EQ(preview.ruleText(), "≥ 91%");
    // The bar drains from full; a rule on a high share holds only at first.
    tapChoice(game, BOX_OP, numberOf(ComparisonOp::OP_GREATER_OR_EQ));
    // The operator was tapped once more, though already chosen, to play the picture from its
    // start, as setting the slider takes time. At 100 the rule ≥ 91 holds, and a second later the
    // bar has dropped below 91.
    EXPECT_TRUE(preview.holds());
    game.wait(1);
    EXPECT_FALSE(preview.holds());
    tap("button_close");

    for (const ConditionId id :
         {ConditionId::CHECK_TARGET_HP, ConditionId::CHECK_TARGET_DISTANCE, ConditionId::VISIBLE_ENEMY_COUNT,
          ConditionId::VISIBLE_FRIEND_COUNT, ConditionId::CHECK_TARGET_DIRECTION, ConditionId::CHECK_MATCH_TIME,
          ConditionId::CHECK_TARGET_INDEX}) {
        SCOPED_TRACE(testing::Message() << "condition " << numberOf(id));
        ChipInfo& chip = edit(when(id, ComparisonOp::OP_EQUAL, 2));
        // Operator and value both move away from the stored = 2, to ≠ 3, so a preview that still
        // showed the rule it opened with would fail.
        tapChoice(game, BOX_OP, numberOf(ComparisonOp::OP_NOT_EQUAL));
        stepSliderTo(game, 3);
        EXPECT_EQ(game.shown<RulePreview>()->ruleText(), ChipFace::of(chip).text);
        tap("button_close");
    }

    // A signal's number stands on the beacon; a check for it switched off holds until the signal comes.
    edit(command(CommandId::SET_SIGNAL, 1, "1"));
    tapChoice(game, BOX_PARAM, 7);
    EXPECT_EQ(game.shown<RulePreview>()->beaconText(), "7");
    tap("button_close");
    ChipInfo& check = edit(when(ConditionId::CHECK_SIGNAL, {}, 1, "1"));
    tapChoice(game, BOX_PARAM, 7);
    tapChoice(game, BOX_DATA, 0);
    const RulePreview& signal = *game.shown<RulePreview>();
    EXPECT_EQ(signal.beaconText(), "7");
    EXPECT_EQ(signal.ruleText(), ChipFace::of(check).text);
    EXPECT_TRUE(signal.holds());
    game.wait(2);
    EXPECT_FALSE(signal.holds());
}

// Match time and Target index have no animation of their own in the catalogue; each still shows only its own thing,
// numbered around the value picked, so that the verdict turns as the picture plays.
TEST_F(ChipSettings, EachPictureShowsItsOwnChipAndTheValuePicked) {
    // The cast to a reference throws if the first child is not a skeleton, which fails the test.
    // The name is copied into a string so that it can be compared after this dialog has closed.
    const auto sceneShown = [&] {
        return std::string(dynamic_cast<SkeletonNode&>(*game.find("node_diagram").children().front()).animation());
    };
    edit(when(ConditionId::CHECK_MATCH_TIME, ComparisonOp::OP_LESS_THAN, 0));
    stepSliderTo(game, 30);
    const RulePreview& clock = *game.shown<RulePreview>();
    // The figures run from one below the picked value to two above it. With 30 picked, < 30 holds
    // at 29 and no longer once the clock shows 30.
    EXPECT_EQ(clock.figureTexts(), (std::vector<std::string>{"29", "30", "31", "32"}));
    const std::string clockScene = sceneShown();
    tapChoice(game, BOX_OP, numberOf(ComparisonOp::OP_LESS_THAN));
    EXPECT_TRUE(clock.holds());
    game.wait(1.2);
    EXPECT_FALSE(clock.holds());
    tap("button_close");

    edit(when(ConditionId::CHECK_TARGET_INDEX, ComparisonOp::OP_EQUAL, 1));
    stepSliderTo(game, 7);
    const RulePreview& targets = *game.shown<RulePreview>();
    EXPECT_EQ(targets.figureTexts(), (std::vector<std::string>{"#6", "#7", "#8"}));
    tapChoice(game, BOX_OP, numberOf(ComparisonOp::OP_EQUAL));
    // The picture begins at #6, so = 7 does not hold yet; it does when the turn comes to #7.
    EXPECT_FALSE(targets.holds());
    game.wait(2.2);
    EXPECT_TRUE(targets.holds());
    EXPECT_NE(sceneShown(), clockScene);
    // The name the catalogue gives for this chip is not the scene that is played.
    EXPECT_NE(sceneShown(), DataManager::getDiagramAnimName(data().chip(ConditionId::CHECK_TARGET_INDEX)));
    tap("button_close");

    // A chip's waypoint is the one on the pad.
    edit(when(ConditionId::CHECK_HP, ComparisonOp::OP_LESS_THAN, 50));
    // A picture without numbered things has no figure texts at all.
    EXPECT_TRUE(game.shown<RulePreview>()->figureTexts().empty());
    tap("button_close");
    edit(when(ConditionId::CHECK_WAYPOINT_DISTANCE, ComparisonOp::OP_LESS_THAN, 3, "B"));
    EXPECT_EQ(game.shown<RulePreview>()->waypointText(), "B");
    tap("button_close");
    edit(walk(MoveMode::PATHFINDING, "C"));
    EXPECT_EQ(game.shown<RulePreview>()->waypointText(), "C");
}

TEST_F(ChipSettings, ANewChipNeverStartsInABannedMode) {
    // Here the chip is new, so the first mode that is allowed goes into the chip itself, and
    // confirming it writes that mode. An existing chip in a mode that is not offered keeps its own
    // instead.
    open(blank, {{"ban_movemode", "0,8"}});
    pick(stand);
    EXPECT_EQ(shownText("text_description"), textOf(TextId::DESC_RETREAT));
    tap("Button_Done");
    EXPECT_EQ(editor.text(), program({{flee}}));
}

TEST_F(ChipSettings, ConfirmedChipsFulfilTheirTutorialTasks) {
    // The order matters: the cease-fire chip is the first command, so the task for adding one is
    // expected there and is already in the set when later commands are confirmed.
    const std::pair<ChipInfo, std::set<TutorialTask>> steps[] = {
        {when(CHECK_HP), {TASK_CHECK_HP}},
        {fire(AttackMode::CEASE_FIRE), {TASK_ADD_COMMAND}},
        {fire(), {TASK_ATTACK_MODE}},
        {walk(MoveMode::WAYPOINT, "AB"), {TASK_WAYPOINT_MODE}},
        {walk(MoveMode::PATHFINDING, "A"), {TASK_PATHFINDING}},
        {signal, {TASK_SET_SIGNAL}},
        {command(CommandId::SET_ALERT_TIME, 1), {TASK_ALERT_TIME}},
        {when(CHECK_WAYPOINT_DISTANCE, {}, 1, "A"), {TASK_WAYPOINT_DISTANCE}}};
    beginCampaign();
    // Starts from the tasks already done and grows by each step's own. Comparing the whole set
    // also fails if a chip fulfils a task that belongs to a later step.
    std::set<TutorialTask> expected = data().doneTasks;
    for (const auto& [chip, tasks] : steps) {
        openPalette(chip.category);
        enterChip(game, chip);
        expected.insert(tasks.begin(), tasks.end());
        EXPECT_EQ(data().doneTasks, expected);
        // Takes the chip out again for the next step. The tasks stay done, as the next comparison
        // expects.
        editor.window().undo();
    }
    EXPECT_TRUE(game.tryFind("button_play"));
}

TEST_F(ChipSettings, EveryChipAndModeHasItsDiagram) {
    open(blank);
    const SkeletonNode* diagrams = SkeletonNode::create("ui/diagram_anims");
    // The parameter runs through all move modes for every chip, even where it means something
    // else, so the names given for values without a picture of their own must exist as well. The
    // loop variable is a copy, which leaves the shared catalogue as it is.
    for (const auto* catalogue : {&data().conditionChips, &data().commandChips})
        for (auto [id, chip] : *catalogue)
            for (chip.param = 0; chip.param <= numberOf(MoveMode::PATHFINDING); ++chip.param)
                EXPECT_GT(diagrams->duration(DataManager::getDiagramAnimName(chip)), 0) << id << " " << chip.param;
}

} // namespace
} // namespace vq::test
