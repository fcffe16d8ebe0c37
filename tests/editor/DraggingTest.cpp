#include "WindowTest.h"
#include "engine/input/InputDispatcher.h"

using namespace engine;

namespace vq::test {
namespace {

using Dragging = WindowTest;

TEST_F(Dragging, EveryEditCanBeUndoneAndRedone) {
    // Entry 0 is the program as opened and entry i the text expected after step i, so the same
    // list later serves the way back and forth.
    std::vector<std::string> history{program({{stand}, {sees, chase}, {alert, fire()}})};
    // The expected text is appended before the comparison, so a failure after the first move
    // reports step 1.
    const auto expectStep = [&](const std::vector<TestLine>& lines) {
        history.push_back(program(lines));
        EXPECT_EQ(editor.text(), history.back()) << "step " << history.size() - 1;
    };
    open(history.front());
    EXPECT_FALSE(isEnabled("editor_undo"));

    editor.moveLine(1, 3, 0);
    expectStep({{sees, chase}, {alert, fire()}, {stand}});
    editor.indentLine(2, 1);
    expectStep({{sees, chase}, nested({alert, fire()}), {stand}});

    // The tap on the line comes first because the toolbar button acts on that line.
    editor.tap(editor.line(1));
    editor.tap("line_op_button_duplicate");
    expectStep({{sees, chase}, {sees, chase}, nested({alert, fire()}), {stand}});

    // Dropped on the centre of a chip, the command takes that chip's place and pushes it to the
    // right.
    editor.drag(commandChip(3), Driver::centerOf(commandChip(4)));
    expectStep({{sees, chase}, {sees, chase}, nested({alert}), {fire(), stand}});
    editor.drag(conditionChip(1), OUTSIDE);
    expectStep({{chase}, {sees, chase}, nested({alert}), {fire(), stand}});
    editor.drag(commandChip(2), editor.pointAt(5, 4));
    expectStep({{chase}, {sees}, nested({alert}), {fire(), stand}});
    // A point 30 left of the first chip's centre puts the second command before it.
    editor.drag(commandChip(4, 1), Driver::centerOf(commandChip(4, 0)) - Vec2{30, 0});
    expectStep({{chase}, {sees}, nested({alert}), {stand, fire()}});

    editor.drag(editor.line(2), OUTSIDE);
    expectStep({{chase}, nested({alert}), {stand, fire()}});
    // Deleting the parent also pulls its nested line back to the left edge, and both changes
    // together make one undo step.
    editor.tap(editor.line(1));
    editor.tap("line_op_button_delete");
    expectStep({{alert}, {stand, fire()}});
    editor.addLine();
    expectStep({{alert}, {stand, fire()}, {}});

    // Ten gestures need exactly ten undos: an extra record would show a wrong text here or leave
    // the button enabled afterwards.
    for (std::size_t i = history.size() - 1; i > 0; --i) {
        editor.tap("editor_undo");
        EXPECT_EQ(editor.text(), history[i - 1]);
    }
    EXPECT_FALSE(isEnabled("editor_undo"));
    for (std::size_t i = 1; i < history.size(); ++i) {
        editor.tap("editor_redo");
        EXPECT_EQ(editor.text(), history[i]);
    }
    EXPECT_FALSE(isEnabled("editor_redo"));
    // Editing, undoing and redoing leave the stored program alone; it is still the one opened.
    EXPECT_EQ(stored(), history.front());
}

TEST_F(Dragging, UnnestingALoadedLineIsAnUndoStep) {
    open(program({{sees}, nested({fire()})}));
    editor.indentLine(2, 1);
    EXPECT_FALSE(isEnabled("editor_undo"));
    editor.indentLine(2, 0);
    EXPECT_EQ(editor.text(), program({{sees}, {fire()}}));
    EXPECT_TRUE(isEnabled("editor_undo"));
}

TEST_F(Dragging, AShortPullSpringsBackAndOpensNothing) {
    open(program({{fire()}}));
    const Vec2 home = Driver::centerOf(commandChip(1));
    game.press(home);
    // The chip follows the finger by the same distance, and coming back to 5 from home before the
    // release makes this neither a drop nor a tap.
    game.moveTo(home + Vec2{15, 0});
    EXPECT_NEAR(Driver::centerOf(commandChip(1)).x, home.x + 15, 0.01f);
    game.moveTo(home + Vec2{5, 0});
    game.release();
    // Checked before the chip has come to rest: a dialog opened by the release would leave the
    // window not ready.
    EXPECT_TRUE(editor.window().isReady());
    editor.waitForRest();
    EXPECT_LT(Driver::centerOf(commandChip(1)).distance(home), 0.01f);
}

TEST_F(Dragging, ALineHoldsEachCommandOnceButAnySignals) {
    open(program({{chase, signal}, {flee, signal}}));
    // The line with flee refuses chase, so the chip returns and both lines keep their text.
    editor.drag(commandChip(1, 0), editor.pointAt(2, 5));
    EXPECT_EQ(editor.text(), program({{chase, signal}, {flee, signal}}));
    editor.drag(commandChip(1, 0), Driver::centerOf(commandChip(1, 1)));
    EXPECT_EQ(editor.text(), program({{signal, chase}, {flee, signal}}));
    editor.drag(commandChip(1, 0), editor.pointAt(2, 0));
    EXPECT_EQ(editor.text(), program({{chase}, {signal, flee, signal}}));
}

TEST_F(Dragging, TheLastLineStays) {
    open(program({{fire()}}));
    editor.drag(editor.line(1), OUTSIDE);
    // Dragging out the only line brings up a message instead of removing it.
    answer(TextId::MESSAGE_LAST_LINE);
    EXPECT_TRUE(editor.line(1).isVisible());
    EXPECT_EQ(editor.text(), program({{fire()}}));
}

TEST_F(Dragging, ALineHeldAtTheBottomTravelsWithTheScroll) {
    std::vector<TestLine> lines(12, {stand});
    lines.front() = {fire()};
    open(program(lines));
    editor.carry(editor.line(1), {40, 90});
    const float before = editor.list().innerPosition().y;
    game.wait(1);
    // The finger rests near the bottom, and in one second the list moves by about 194; the slack
    // of 4 allows for frame steps.
    EXPECT_NEAR(editor.list().innerPosition().y - before, 194, 4);
    game.wait(3);
    editor.drop();
    // The lines between are all alike, so swapping the ends gives the same text as moving the
    // first line to the end.
    std::swap(lines.front(), lines.back());
    EXPECT_EQ(editor.text(), program(lines));
}

TEST_F(Dragging, ASecondFingerChangesNothing) {
    open(program({{fire()}, {stand}, {sees}}));
    editor.carry(commandChip(1), Driver::centerOf(commandChip(2)));
    game.press(editor.pointAt(3), 1);
    game.slideTo(OUTSIDE, 5, 1);
    game.release(1);
    editor.drop();
    EXPECT_EQ(editor.text(), program({{}, {fire(), stand}, {sees}}));
}

// Losing the window's focus cancels the touch, wherever the dragged item is held at that moment, and so does Escape,
// which then does nothing else: the finger's release drops nothing, and the editor stays open.
TEST_F(Dragging, ACancelledDragPutsBackWhatItCarried) {
    const std::string before = program({{sees, chase, fire()}, nested({stand}), {}});
    // Widget and target are functions because each run opens the program again: they must be
    // looked up after that, and the widget once more after the cancellation.
    const struct {
        const char* what;
        std::function<const Node&()> widget;
        std::function<Vec2()> to;
    } cases[] = {
        {"chip over another line", [&]() -> const Node& { return commandChip(1); },
         [&] { return editor.pointAt(3, 5); }},
        {"chip along its line", [&]() -> const Node& { return commandChip(1); },
         [&] {
             // To the right of the second chip, where a real drop would reorder the line.
             return Driver::centerOf(commandChip(1, 1)) + Vec2{30, 0};
         }},
        {"chip outside", [&]() -> const Node& { return conditionChip(1); }, [] { return OUTSIDE; }},
        {"line to the bottom", [&]() -> const Node& { return editor.line(1); }, [&] { return editor.pointAt(3, 1); }},
        {"line outside", [&]() -> const Node& { return editor.line(2); }, [] { return OUTSIDE; }},
    };
    for (const bool byEscape : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (byEscape ? ", by Escape" : ", by the focus"));
            open(before);
            editor.carry(c.widget(), c.to());
            if (byEscape) {
                // Escape comes while the finger is still down, so the release that follows must
                // find nothing to drop.
                game.setKey(Key::BACK, true);
                game.release();
                game.setKey(Key::BACK, false);
            } else {
                input().cancelTouches();
            }
            editor.waitForRest();
            EXPECT_TRUE(editor.window().isVisible());
            EXPECT_EQ(editor.text(), before);
            EXPECT_TRUE(editor.window().isReady());
            EXPECT_FALSE(isEnabled("editor_undo"));
            EXPECT_TRUE(c.widget().isVisible());
            EXPECT_EQ(game.tryFind("drag_image"), nullptr);
            // The list takes the next drag as usual.
            editor.drag(commandChip(1), editor.pointAt(3, 5));
            EXPECT_EQ(editor.text(), program({{sees, fire()}, nested({stand}), {chase}}));
        }
}

TEST_F(Dragging, SavingInMidDragStoresASoundProgram) {
    open(program({{fire()}, {}}));
    editor.carry(commandChip(1), editor.pointAt(2, 5));
    editor.window().saveAI();
    // The held command is stored in the line it came from, so saving neither loses it nor puts it
    // in two places; the drag ends as well.
    EXPECT_EQ(stored(), program({{fire()}, {}}));
    EXPECT_TRUE(editor.window().isReady());
    EXPECT_TRUE(commandChip(1).isVisible());
}

} // namespace
} // namespace vq::test
