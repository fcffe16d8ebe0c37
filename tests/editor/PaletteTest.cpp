/*
 * Checks where the palette of chips opens and what choosing from it or cancelling it does to the
 * program. The placement rule is first tested with bare rectangles, then on screen in levels built
 * for several window shapes, and last through the shared fixture, which also follows tasks, undo
 * and game speed. Heights grow upwards, so a panel's minY is its lower edge. Measurements wait a
 * moment after the palette is opened.
 */
#include "ChipDialogTest.h"
#include "editor/palette/ChipList.h"
#include "editor/window/WindowFrame.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/FrameDriver.h"
#include "support/ChipEntry.h"
#include "ui/Placement.h"

#include <fmt/format.h>

using namespace engine;

namespace vq::test {
namespace {

using enum ChipCategory;
using Palette = ChipDialogTest;

TEST(PopupPlacement, BesideItsSubjectElseBelowOrAboveAndNeverOverIt) {
    // The line area of a program window 640 points wide, and chips of 89 x 80.
    const Rect room{0, 74, 640, 592};
    // The cases give a chip by its centre, while the placement takes its rectangle.
    const auto chipAt = [](Vec2 centre) { return Rect{centre - Vec2{44.5f, 40}, {89, 80}}; };
    struct Case {
        Vec2 chip;
        Size wanted;
        Rect placed;
    };
    const Case cases[] = {
        {{300, 600}, {240, 166}, {360, 476.5f, 240, 166}}, // on the right, its top a little higher than the chip
        {{500, 600}, {240, 166}, {200, 476.5f, 240, 166}}, // no room on the right: on the left
        {{300, 660}, {240, 166}, {360, 500, 240, 166}},    // no higher than the room
        {{300, 90}, {240, 166}, {360, 74, 240, 166}},      // nor lower
        {{300, 600}, {240, 900}, {360, 74, 240, 592}},     // as tall as the room at most
        {{320, 200}, {300, 166}, {170, 244, 300, 166}},    // neither side has room: above, where there is more
        {{320, 600}, {300, 166}, {170, 390, 300, 166}},    // or below
        {{320, 300}, {300, 400}, {170, 344, 300, 322}},    // and no taller than that room
    };
    for (const Case& test : cases) {
        // Reach is counted sideways from the chip's centre and rise upwards from it. For a chip at
        // (300, 600) the left edge is 300 + 60 = 360 and the top 600 + 42.5 = 642.5, which puts
        // the bottom at 476.5. A panel 300 wide beside x = 320 would end at 680 or begin at -40,
        // so it goes above or below, 4 away from the chip.
        const Rect placed = placeBeside(room, chipAt(test.chip), test.wanted, {.reach = 60, .rise = 42.5f});
        EXPECT_EQ(placed, test.placed) << test.chip.x << ", " << test.chip.y;
        EXPECT_FALSE(placed.intersects(chipAt(test.chip)) && placed.maxX() > chipAt(test.chip).minX() + 0.01f &&
                     placed.minX() < chipAt(test.chip).maxX() - 0.01f && placed.maxY() > chipAt(test.chip).minY() &&
                     placed.minY() < chipAt(test.chip).maxY());
    }
}

// Two rectangles overlap when they do so on both axes. The small slack lets edges meet, or differ
// by rounding, without counting as overlap.
bool overlap(const Rect& a, const Rect& b) {
    constexpr float TOUCHING = 0.01f;
    return a.minX() < b.maxX() - TOUCHING && b.minX() < a.maxX() - TOUCHING && a.minY() < b.maxY() - TOUCHING &&
           b.minY() < a.maxY() - TOUCHING;
}

TEST(PaletteOnScreen, StaysInTheLineAreaAndOffItsChipOnEveryShape) {
    // Both lists, the long one of every condition too, from chips at the window's edge and in its middle.
    for (const Size pixels : {Size{1280, 720}, Size{1024, 768}, Size{2340, 1080}}) {
        TestLevel level({"######", "#1..e#", "######"});
        const ChipInfo signal = command(CommandId::SET_SIGNAL, 2, "1");
        level.robot('1', {.program = program({{signal, signal}})}).robot('e', {.team = 2});
        BattleDriver game(level, {.pixels = pixels});
        EditorDriver editor(game);
        editor.open(game.robot(TEAM_PLAYER, 1));
        for (const char* add : {"button_addcondition", "button_addcommand"}) {
            SCOPED_TRACE(fmt::format("{}x{} {}", pixels.width, pixels.height, add));
            game.tap(add);
            game.wait(0.3);
            const ChipList& palette = *game.shown<ChipList>();
            const Rect panel = Driver::rectOf(*palette.mainPanel());
            const Rect window = Driver::rectOf(editor.window());
            EXPECT_GE(panel.minX(), window.minX());
            EXPECT_LE(panel.maxX(), window.maxX() + 0.01f);
            // The panel has to stay between the toolbar below and the title bar above.
            EXPECT_GE(panel.minY(), editor.window().toolbarTop());
            EXPECT_LE(panel.maxY(), window.maxY() - WindowFrame::TITLEBAR_HEIGHT + 0.01f) << "over the program tabs";
            const DraggableLine& line = editor.line(1);
            // Adding puts a new chip at the end of its section, so the last one is the chip that
            // the palette belongs to.
            const auto& chips =
                std::string_view(add) == "button_addcondition" ? line.conditionButtons() : line.commandButtons();
            EXPECT_FALSE(overlap(panel, Driver::rectOf(*chips.back()))) << "over its chip";
            game.wait(InputDispatcher::DELIBERATE_SECONDS);
            // A tap in the corner cancels, and the next round begins without a palette. If it were
            // still open, that round would measure the old one, so the test stops here.
            game.tap(Vec2{5, 5});
            game.wait(0.3);
            ASSERT_FALSE(game.shown<ChipList>());
        }
    }
}

TEST(PaletteOnScreen, FromALineInTheMiddleTakesTheRoomierSideOfTheLine) {
    // Below the whole line there is room for five items and above it for three; beside its chip there would be more,
    // but the palette would hide the line that it adds to.
    for (const Size pixels : {Size{1280, 720}, Size{1024, 768}}) {
        TestLevel level({"######", "#1..e#", "######"});
        const ChipInfo signal = command(CommandId::SET_SIGNAL, 2, "1");
        level.robot('1', {.program = program({{signal}, {signal}, {signal}, {signal}})}).robot('e', {.team = 2});
        BattleDriver game(level, {.pixels = pixels});
        EditorDriver editor(game);
        editor.open(game.robot(TEAM_PLAYER, 1));
        SCOPED_TRACE(fmt::format("{}x{}", pixels.width, pixels.height));
        // The third of four lines lies in the middle, with neighbours on both sides.
        game.tap(*editor.line(3).childByName("button_addcondition"));
        game.wait(0.3);
        const ChipList& palette = *game.shown<ChipList>();
        const Rect panel = Driver::rectOf(*palette.mainPanel());
        const auto items = game.all<Button>();
        // Items scrolled out of the panel still exist as buttons, so only those lying wholly
        // inside it count, with half a point of slack. The name sets them apart from the other
        // buttons in the game.
        const auto inSight = std::ranges::count_if(items, [&](const Button* item) {
            const Rect rect = Driver::rectOf(*item);
            return item->name() == "item" && rect.minY() >= panel.minY() - 0.5f && rect.maxY() <= panel.maxY() + 0.5f;
        });
        EXPECT_GE(inSight, 5);
        // The line's own origin is its lower edge, so a panel ending there leaves the whole line
        // in view.
        EXPECT_LE(panel.maxY(), editor.line(3).toWorld({}).y) << "over its line";
    }
}

TEST(PaletteOnScreen, AboveALongHintStillShowsEnoughItemsToChooseFrom) {
    // Level 28's hint takes the lower half of the window at 1024x768; the second line has little room below or above.
    BattleDriver game({.pixels = {1024, 768}});
    enterCampaignLevel(game, 28);
    EditorDriver editor(game);
    editor.open(game.robot(TEAM_PLAYER, 1));
    // The added line is the second, and its palette has to find room between the first line and
    // the hint.
    editor.addLine();
    game.tap(*editor.line(2).childByName("button_addcondition"));
    game.wait(0.3);
    const Rect panel = Driver::rectOf(*game.shown<ChipList>()->mainPanel());
    const auto items = game.all<Button>();
    const auto inSight = std::ranges::count_if(items, [&](const Button* item) {
        const Rect rect = Driver::rectOf(*item);
        return item->name() == "item" && rect.minY() >= panel.minY() - 0.5f && rect.maxY() <= panel.maxY() + 0.5f;
    });
    // An item cut off at the panel's edge does not help the player choose, so it is not counted
    // towards the minimum.
    EXPECT_GE(inSight, ChipList::FEWEST_ITEMS);
}

TEST(PaletteOnScreen, ALongLineScrollsSidewaysToShowTheNewChipAndItsAddButton) {
    // In a low window, a line of four or five commands already reaches the window's right edge.
    const ChipInfo signal = command(CommandId::SET_SIGNAL, 2, "1");
    const ChipInfo stand = walk(MoveMode::STAND);
    for (const int commands : {4, 5}) {
        for (const ChipInfo& added : {signal, stand}) {
            SCOPED_TRACE(fmt::format("{} commands, then a {}", commands,
                                     added.is(CommandId::SET_MOVE_MODE) ? "move" : "signal"));
            TestLine longLine{signal};
            // Replaces the single chip from the line above, so the line has exactly four or five
            // commands.
            longLine.chips.assign(commands, signal);
            TestLevel level({"######", "#1..e#", "######"});
            level.robot('1', {.program = program({longLine})}).robot('e', {.team = 2});
            BattleDriver game(level, {.pixels = {1024, 768}});
            EditorDriver editor(game);
            editor.open(game.robot(TEAM_PLAYER, 1));
            // As a player does in the window's half width: drag the line into view as far as the add button, press it.
            const DraggableLine& line = editor.line(1);
            const Node& addButton = *line.childByName("button_addcommand");
            // The button may lie beyond the right edge of the view, where a tap would miss it.
            editor.panTo(addButton);
            game.tap(addButton);
            enterChip(game, added);
            editor.waitForRest();
            // The new chip has to be there before anything is measured, or the last button would
            // be an old chip.
            ASSERT_EQ(line.commandButtons().size(), commands + 1);
            const Rect view = Driver::rectOf(editor.list());
            // Both must fit at once: the chip just added, and the button for adding another.
            for (const Node* shown : {static_cast<const Node*>(line.commandButtons().back()),
                                      static_cast<const Node*>(line.childByName("button_addcommand"))}) {
                const Rect rect = Driver::rectOf(*shown);
                EXPECT_GE(rect.minX(), view.minX()) << shown->name();
                EXPECT_LE(rect.maxX(), view.maxX()) << shown->name();
            }
        }
    }
}

TEST_F(Palette, ItsGuideArrowStaysOnTheScreenAndPointsAtIt) {
    open(blank);
    // The arrow belongs to a task still to be done, so the level mode is switched off and the task
    // marked as open.
    data().playerLevelMode = false;
    data().doneTasks.erase(TASK_ADD_COMMAND);
    const Rect screen({}, visibleSize());
    // One chip high up, one near the lower edge and one near the lower right corner, where an
    // arrow could most easily leave the screen.
    for (const Vec2 chip : {Vec2{300, 600}, Vec2{300, 20}, Vec2{1150, 20}}) {
        SCOPED_TRACE(chip.x + chip.y);
        ChipList* palette = ChipList::create({1, CHIP_COMMAND, chip}, DraggableButton::create(CHIP_COMMAND), {1, 2, 3});
        game.scene().addChild(palette);
        game.wait(0.5);
        const Node* arrow = palette->childByName("guide_arrow");
        ASSERT_TRUE(arrow);
        // The arrow moves to and fro, so it is measured at four moments, 0.15 seconds apart.
        for (const float step : {0.0f, 0.15f, 0.15f, 0.15f}) {
            game.wait(step);
            const Rect box = arrow->boundingBox();
            EXPECT_TRUE(box.minX() > -0.1f && box.minY() > -0.1f && box.maxX() < screen.maxX() + 0.1f &&
                        box.maxY() < screen.maxY() + 0.1f);
        }
        // Even at the far end of its bob, the tip is close to the list.
        const Vec2 tip = arrow->position() + Vec2::fromAngle(-toRadians(arrow->rotation())) * 30;
        // The tip lies 30 from the arrow's position along its rotation, whose sign is turned
        // because fromAngle counts the other way.
        EXPECT_TRUE(palette->mainPanel()->boundingBox().contains(tip));
        // The palette was added by hand, so it is taken away by hand before the next position is
        // tried.
        palette->removeSelf();
    }
}

TEST_F(Palette, EveryConditionFitsBetweenTheToolbarAndTheProgramTabs) {
    open(blank);
    openPalette(CHIP_CONDITION);
    game.wait(0.2);
    const Rect panel = game.shown<ChipList>()->mainPanel()->boundingBox();
    EXPECT_GE(panel.minY(), editor.window().toolbarTop());
    EXPECT_GT(editor.window().toolbarTop(), 0);
    EXPECT_LE(panel.maxY(), visibleSize().height - WindowFrame::TITLEBAR_HEIGHT);
    // Twelve items of 52 and a margin of 10 would need 634; a lower panel cannot show them all at
    // once.
    EXPECT_LT(panel.size.height, 12 * 52 + 10) << "scrolls";
}

TEST_F(Palette, ScrollsWhenTheWindowIsTooLow) {
    open(blank);
    editor.window().resizeWindow({640, 400});
    openPalette(CHIP_CONDITION);
    // Over the hint rather than show too few, clear of the toolbar, and whole items only.
    const Node& panel = *game.shown<ChipList>()->mainPanel();
    EXPECT_GE(Driver::rectOf(panel).minY(), editor.window().toolbarTop());
    // Without the margins above and below, the height must be a whole multiple of the item height
    // 52; two items, for example, leave 104.
    const float items = (panel.contentSize().height - 2 * ChipList::LIST_MARGIN) / 52;
    EXPECT_GE(items, 2);
    EXPECT_FLOAT_EQ(items, std::round(items));
    // Choosing this condition shows that an item can still be reached in a list this short.
    const ChipInfo last = when(ConditionId::CHECK_SIGNAL, {}, 4, "0");
    enterChip(game, last);
    EXPECT_EQ(editor.text(), program({{last}}));
}

TEST_F(Palette, CancelTakesTheBlankChipAwayAndGivesTheSpeedBack) {
    open(blank);
    // A gear other than 1 shows that closing the palette restores the earlier speed instead of
    // setting the normal one.
    frameDriver().setTimeGear(3);
    openPalette(CHIP_CONDITION);
    EXPECT_EQ(frameDriver().timeGear(), 1);
    EXPECT_FALSE(editor.window().isReady());

    // The item's place is noted while the palette is open, because the item cannot be asked once
    // the palette has gone.
    const Vec2 item = Driver::centerOf(*game.shown<ChipList>()->itemFor(alert.id));
    game.wait(InputDispatcher::DELIBERATE_SECONDS);
    game.tap(CORNER);
    // This tap lands where the item was; with the palette cancelled it must choose nothing.
    game.tap(item);
    editor.waitForRest();
    EXPECT_EQ(editor.text(), blank);
    // The blank chip came and went without leaving an undo step.
    EXPECT_FALSE(isEnabled("editor_undo"));
    EXPECT_EQ(frameDriver().timeGear(), 3);
}

TEST_F(Palette, AConditionWithoutParametersIsCompleteAtOnce) {
    beginCampaign();
    pick(sees);
    // No dialog for parameters follows the choice, so the condition counts as placed at once.
    EXPECT_FALSE(isEditorOpen());
    EXPECT_TRUE(data().doneTasks.contains(TASK_PLACE_CONDITION));
    // Placing some condition fulfils the general task, but the other one waits for this particular
    // condition.
    EXPECT_FALSE(data().doneTasks.contains(TASK_IS_ALERT));
    pick(alert);
    EXPECT_TRUE(data().doneTasks.contains(TASK_IS_ALERT));

    // Each choice is an undo step of its own, so one undo takes away alert and leaves sees.
    editor.window().undo();
    EXPECT_EQ(editor.text(), program({{sees}}));
}

TEST_F(Palette, BadgesWhatNoWonLevelHasOffered) {
    beginCampaign();
    // Marks the move command as used, so its item goes without a badge and can serve as the
    // measure for the other.
    data().setCommandUsed(CommandId::SET_MOVE_MODE);
    openPalette(CHIP_COMMAND);
    const ChipList& palette = *game.shown<ChipList>();
    EXPECT_EQ(palette.mainPanel()->contentSize().width, 300);
    // The two items differ by one child, which is the badge on the command not yet used.
    EXPECT_EQ(palette.itemFor(fire().id)->childCount(), palette.itemFor(stand.id)->childCount() + 1);
}

} // namespace
} // namespace vq::test
