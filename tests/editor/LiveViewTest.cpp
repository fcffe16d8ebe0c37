/*
 * Checks the editor during a running battle, when it shows how the program is doing and refuses
 * edits. Both tests open a program, start the battle with play() and then read the chips' signs or
 * try the usual gestures.
 */
#include "WindowTest.h"

using namespace engine;

namespace vq::test {
namespace {

using LiveViewTest = WindowTest;

// Joins the sign and the gray state into one text. The space belongs to "gray", so a gray chip
// without a sign reads " gray".
std::string marksOf(DraggableButton& chip) {
    return std::string(chip.find("right_sign")->isVisible() ? "right" : "") +
           (chip.find("wrong_sign")->isVisible() ? "wrong" : "") + (chip.isGray() ? " gray" : "");
}

TEST_F(LiveViewTest, MarksPassedFailedAndOverriddenChips) {
    const ChipInfo healthy = when(ConditionId::CHECK_HP, ComparisonOp::OP_GREATER_THAN, 50);
    open(program({{chase}, {sees, fire()}, {healthy, stand}, {}}));
    // Another robot reports the opposite under the same numbers.
    game.robot(TEAM_PLAYER, 2).loadAI(program({{sees}, {healthy, fire()}, {sees}}));
    play();

    EXPECT_EQ(marksOf(commandChip(1)), "right gray");
    EXPECT_EQ(marksOf(conditionChip(2)), "wrong gray");
    EXPECT_EQ(marksOf(commandChip(2)), " gray");
    EXPECT_EQ(marksOf(conditionChip(3)), "right");
    EXPECT_EQ(marksOf(commandChip(3)), "right");
    for (int number = 1; number <= 4; ++number)
        EXPECT_EQ(editor.line(number).find("line_bg")->isVisible(), number == 3) << number;

    game.robot(TEAM_PLAYER).setHp(1);
    game.step(2);
    EXPECT_EQ(marksOf(commandChip(1)), "right");
    EXPECT_EQ(marksOf(conditionChip(3)), "wrong gray");

    editor.window().clearDebugInfo(true);
    EXPECT_EQ(marksOf(conditionChip(3)), "");
}

TEST_F(LiveViewTest, ScrollsInsteadOfEditingAndExplainsOnTheSecondTap) {
    const std::string text = program(std::vector<TestLine>(12, {stand}));
    open(text);
    play();
    editor.window().saveAI();
    for (const char* control : {"button_addline", "button_addcommand", "toolbar", "editor_expand"})
        EXPECT_FALSE(game.tryFind(control)) << control;

    // The drag after this tap scrolls the list and leaves the text alone. After the pause the
    // count starts afresh, so the explanation needs two taps on chip 7.
    editor.tap(commandChip(4));
    editor.drag(commandChip(4), editor.pointAt(3, 3));
    EXPECT_GT(editor.list().scrolledPercent(), 0);
    game.wait(2);
    editor.tap(commandChip(7));
    EXPECT_FALSE(game.shown<DialogMessageBox>());
    editor.tap(commandChip(7));
    answer(TextId::MESSAGE_RESTART_TO_MODIFY);
    EXPECT_EQ(editor.text(), text);
}

} // namespace
} // namespace vq::test
