/*
 * Tests the rules behind the editor's lines without opening the editor: how deep lines nest, where
 * the parts of a line lie, what a chip shows and how undo records are kept. Indents and layouts
 * are worked out from plain numbers. Chip faces need a GameDriver, as their texts depend on the
 * language, and the undo stack writes real files into the driver's data folder.
 */
#include "battle/program/ProgramDocument.h"
#include "core/save/Saving.h"
#include "core/text/LangManager.h"
#include "editor/lines/ChipFace.h"
#include "editor/lines/LineLayout.h"
#include "editor/window/Indents.h"
#include "editor/window/UndoStack.h"
#include "engine/io/Files.h"
#include "support/GameDriver.h"
#include "support/TestProgram.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <numeric>

namespace vq::test {
namespace {

using Ints = std::vector<int>;

// A line may be at most one deeper than the line before it, measured after that one's own repair,
// and the first must be at 0. In {2, 3, 4, 0, 1} the 2 becomes 0, so the 3 becomes 1 and the 4
// becomes 2, while the rest already fits.
TEST(Indents, RepairPullsBackOnlyWhatIsTooDeep) {
    EXPECT_EQ(repairedIndents({0, 3, 1}), (Ints{0, 1, 1}));
    EXPECT_EQ(repairedIndents({1, 1}), (Ints{0, 1}));
    EXPECT_EQ(repairedIndents({2, 3, 4, 0, 1}), (Ints{0, 1, 2, 0, 1}));
}

TEST(Indents, ChildrenAreTheDirectOnes) {
    const Ints indents{0, 1, 2, 1, 0, 1};
    // Slot 2 is a grandchild and is left out; the search ends at slot 4, which is back at indent
    // 0.
    EXPECT_EQ(getLineChildren(indents, 0), (Ints{1, 3}));
    // Slots before the first and past the last line give an empty list, just like lines without
    // children.
    for (const int slot : {-1, 2, 5, 6})
        EXPECT_EQ(getLineChildren(indents, slot), Ints{});
}

TEST(Indents, DraggingTooFarRightUnnests) {
    const Ints indents{0, 1, 0};
    // Behind a line at indent 1 the deepest place is 2. A 3 is not cut down to 2 but falls to 0,
    // and the first line stays at 0 whatever is asked.
    EXPECT_EQ(getDraggingLineIndent(indents, 2, 2), 2);
    EXPECT_EQ(getDraggingLineIndent(indents, 2, 3), 0);
    EXPECT_EQ(getDraggingLineIndent(indents, 2, -1), 0);
    EXPECT_EQ(getDraggingLineIndent(indents, 0, 1), 0);

    // A stored program keeps lines only this deep.
    Ints staircase(ProgramDocument::MAX_INDENT + 1);
    std::iota(staircase.begin(), staircase.end(), 0);
    const int below = static_cast<int>(staircase.size());
    staircase.push_back(0);
    // The line above stands at the maximum, so one deeper would satisfy the neighbour rule; the
    // maximum forbids it, and dragging falls to 0.
    EXPECT_EQ(getDraggingLineIndent(staircase, below, ProgramDocument::MAX_INDENT), ProgramDocument::MAX_INDENT);
    EXPECT_EQ(getDraggingLineIndent(staircase, below, ProgramDocument::MAX_INDENT + 1), 0);
    staircase.back() = ProgramDocument::MAX_INDENT + 1;
    // Repair treats the same excess differently: it cuts the line back to the maximum rather than
    // to 0.
    EXPECT_EQ(repairedIndents(staircase).back(), ProgramDocument::MAX_INDENT);
}

TEST(LineLayout, SectionsFollowOneAnother) {
    // With two conditions and one command, the condition chips start at 75 + 40 - 10 = 105 and are
    // 89 wide. Chip positions are centres, so chip 1 lies at 105 + 89 + 44.5, and the add button's
    // centre at 105 + 178 + 2 + 25 = 310. The button ends at 335, where the command section
    // follows.
    const LineLayout editing = LineLayout::of({75, 40, 50, 40, 50}, 2, 1);
    EXPECT_EQ(editing.conditions.chipX(1), 75 + 40 - 10 + 89 + 44.5f);
    EXPECT_EQ(editing.conditions.addX, 105 + 178 + 2 + 25);
    EXPECT_EQ(editing.commands.labelX, 335 + 20 + 20);
    EXPECT_EQ(editing.width, 385 + 89 + 2 + 50);
    EXPECT_EQ(editing.conditions.slotAt(0), 0);
    // The first chip ends at 194, so 195 is already slot 1; points far to the right stay in the
    // last slot.
    EXPECT_EQ(editing.conditions.slotAt(195), 1);
    EXPECT_EQ(editing.conditions.slotAt(900), 1);

    // Without a condition label and add button that section takes no room, not even the gap after
    // it.
    EXPECT_EQ(LineLayout::of({75, 0, 0, 40, 50}, 0, 0).commands.labelX, 75 + 20);
    EXPECT_EQ(LineLayout::of({37.5f, 40, 0, 40, 0}, 0, 0).width, 37.5f + 40 + 10 + 40);
}

TEST(ChipFace, SumsTheParametersUp) {
    using enum ConditionId;
    using enum ComparisonOp;
    const GameDriver game;
    // An unknown comparison falls back to "=", and direction 0 reads as 12 o'clock. Up to three
    // waypoints are shown in full, more are cut to three; a final "&" is not counted but is kept,
    // and then only two letters stay before the dots.
    const std::pair<ChipInfo, ChipFace> cases[] = {
        {when(CHECK_HP, OP_LESS_THAN, 30), {FACE_ICON_TEXT, "chip_check_hp", "< 30%"}},
        {when(CHECK_TARGET_INDEX, ComparisonOp{9}, 2), {FACE_ICON_TEXT, "chip_target_index", "= 2"}},
        {when(CHECK_TARGET_DIRECTION, OP_EQUAL, 0),
         {FACE_ICON_TEXT, "chip_target_dir", "= 12" + textOf(TextId::OCLOCK)}},
        {when(CHECK_TARGET_DIRECTION, OP_LESS_THAN, 9),
         {FACE_ICON_TEXT, "chip_target_dir", "< 9" + textOf(TextId::OCLOCK)}},
        {when(CHECK_WAYPOINT_DISTANCE, OP_GREATER_THAN, 3, "B"), {FACE_ICON_TEXT, "chip_wp_distance", "B > 3"}},
        {when(CHECK_SIGNAL, {}, 4), {FACE_ICON_TEXT, "chip_check_signal", "4 " + textOf(TextId::ON)}},
        {command(CommandId::SET_SIGNAL, 4), {FACE_ICON_TEXT, "chip_send_signal", "4 " + textOf(TextId::OFF)}},
        {walk(MoveMode::WAYPOINT, "AB&"), {FACE_ICON_TEXT, "chip_waypoint", "AB&"}},
        {walk(MoveMode::WAYPOINT, "ABCD"), {FACE_ICON_TEXT, "chip_waypoint", "ABC..."}},
        {walk(MoveMode::WAYPOINT, "ABC&"), {FACE_ICON_TEXT, "chip_waypoint", "ABC&"}},
        {walk(MoveMode::WAYPOINT, "DABC&"), {FACE_ICON_TEXT, "chip_waypoint", "DA...&"}},
        {fire(AttackMode::SKILL_ATTACK), {FACE_ICON, "chip_fire", ""}},
        {fire(AttackMode::CEASE_FIRE), {FACE_ICON, "chip_cease_fire", ""}},
        {walk(MoveMode{4}), {FACE_TEXT, "", ""}},
        {ChipInfo{}, {FACE_TEXT, "", textOf(TextId::N_A)}},
    };
    for (const auto& [chip, face] : cases)
        EXPECT_EQ(ChipFace::of(chip), face) << face.icon << " shows " << ChipFace::of(chip).text;
}

TEST(ChipFace, SetsAChineseUnitApartFromItsNumberAsRunningTextDoes) {
    const std::pair<const char*, const char*> faces[] = {{"en", "< 20s"}, {"ch", "< 20 秒"}, {"ct", "< 20 秒"}};
    for (const auto& [language, text] : faces) {
        // The language is given when the driver is created, so each one needs a driver of its own.
        const GameDriver game{{.language = language}};
        EXPECT_EQ(ChipFace::of(when(ConditionId::CHECK_MATCH_TIME, ComparisonOp::OP_LESS_THAN, 20)).text, text)
            << language;
    }
}

TEST(UndoStack, KeepsNumberedRecordsAndCutsOffWhatWasUndone) {
    const Driver driver;
    const std::string folder = driver.dataFolder() + "undo_stack/";
    const auto program = [](const char* name) { return fmt::format(R"({{"ai":[],"name":"{}"}})", name); };
    UndoStack stack(folder);
    stack.reset(program("a"));
    // The repeated "c" makes no record, so a to d occupy numbers 0 to 3.
    for (const char* text : {"b", "c", "c", "d"})
        stack.record(program(text));
    EXPECT_EQ(engine::files::read(folder + "record_3"), program("d"));
    EXPECT_EQ(stack.redo(), std::nullopt);
    EXPECT_EQ(stack.undo(), program("c"));
    EXPECT_EQ(stack.undo(), program("b"));

    // Recording the text that is already current changes nothing and keeps the redo branch.
    // Recording "e" at position 1 then writes record 2 and removes record 3.
    stack.record(program("b"));
    EXPECT_TRUE(stack.canRedo());
    stack.record(program("e"));
    EXPECT_EQ(engine::files::list(folder), (std::vector<std::string>{"record_0", "record_1", "record_2"}));

    // The stack stands at record 2, so this is the very file that the next undo reads.
    engine::files::remove(folder + "record_1");
    EXPECT_EQ(stack.undo(), std::nullopt) << "a lost record must not read as an empty program";

    // One that is not a program is set aside, and the player told where it went.
    stack.reset(program("a"));
    stack.record(program("b"));
    // Valid JSON, but an array instead of a program object.
    engine::files::write(folder + "record_0", "[1]");
    EXPECT_EQ(stack.undo(), std::nullopt);
    EXPECT_EQ(engine::files::read(folder + "record_0.damaged"), "[1]");
    const std::optional<saving::Notice> notice = saving::takeNotice();
    // A missing notice becomes an empty text, so the check fails with a message instead of reading
    // an empty optional.
    EXPECT_THAT(notice ? notice->text : "", testing::HasSubstr("record_0.damaged"));
}

} // namespace
} // namespace vq::test
