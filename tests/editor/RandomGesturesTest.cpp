/*
 * Throws random drags, taps, wheel turns and two-finger touches at the program editor, then checks
 * that a well-formed program is left in a window that still takes input. The choices are drawn
 * from one generator seeded by the test's parameter, so an added or dropped draw changes the
 * gestures after it for that seed. Each round lets dialogs close and the window come to rest
 * before it is checked, because the checks need settled lines and a robot's program on show.
 */
#include "WindowTest.h"
#include "editor/Offers.h"
#include "editor/window/Indents.h"
#include "engine/input/InputDispatcher.h"
#include "engine/io/Files.h"

#include <random>
#include <set>

using namespace engine;

namespace vq::test {
namespace {

class RandomGestures : public WindowTest, public testing::WithParamInterface<unsigned> {
protected:
    // Gives 0 to count - 1. The count must be positive: zero would divide by zero.
    int roll(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }

    Vec2 anywhere() { return {float(roll(700)), float(roll(720))}; }

    [[nodiscard]] Dialog* topDialog() const { return game.shown<Dialog>(); }

    /// Mostly a control of the editor or of the dialog over it; the HUD's would end the battle.
    Vec2 target() {
        // A dialog lies over the editor, so while one is open its widgets are the targets instead
        // of the window's.
        Node* scope = topDialog() ? static_cast<Node*>(topDialog()) : &editor.window();
        std::vector<Vec2> points;
        for (const Widget* widget : game.all<Widget>()) {
            const Node* holder = widget;
            while (holder && holder != scope)
                holder = holder->parent();
            if (holder && widget->takesTouchAt(Driver::centerOf(*widget)) && widget->name() != "editor_clear")
                points.push_back(Driver::centerOf(*widget));
        }
        // One time in eight a point from 20 to 619 across and 20 to 699 up. The test for an empty
        // list keeps roll(0) from being reached below.
        if (points.empty() || roll(8) == 0)
            return {20 + float(roll(600)), 20 + float(roll(680))};
        return points[roll(static_cast<int>(points.size()))];
    }

    void gesture() {
        switch (roll(10)) {
        case 0:
        case 1:
        case 2: game.drag(target(), anywhere(), 1 + roll(4)); break;
        case 3: dragWithSecondFinger(); break;
        case 4: game.wheel(target(), float(roll(5) - 2)); break;
        default: game.tap(target());
        }
        game.step(roll(8));
    }

    void dragWithSecondFinger() {
        game.press(target(), 0);
        game.press(target(), 1);
        game.slideTo(anywhere(), 2, 0);
        if (roll(2) == 0)
            game.slideTo(anywhere(), 2, 1);
        if (roll(4) == 0) {
            // Cancelling ends the touches, so the releases below are skipped.
            input().cancelTouches();
            return;
        }
        const int first = roll(2);
        game.release(first);
        game.release(1 - first);
    }

    void reopen() {
        if (!editor.window().robot() && editor.window().isReady())
            show(1 + roll(2));
    }

    void expectSoundProgram() {
        const LineList& list = editor.list();
        ASSERT_GT(list.lineCount(), 0);
        // Sound indents are those that the repair leaves as they are.
        EXPECT_EQ(list.indents(), repairedIndents(list.indents()));
        EXPECT_EQ(ProgramDocument::parse(editor.text(), *DataManager::getInstance())->text(), editor.text());
        for (int number = 1; number <= list.lineCount(); ++number) {
            const DraggableLine& line = editor.line(number);
            EXPECT_TRUE(line.isVisible());
            EXPECT_EQ(line.lineIndex(), number);
            EXPECT_LT(line.toWorld({24.25f, 48.5f}).distance(editor.pointAt(number, line.indent())), 0.1f);
            std::set<int> commands;
            line.forEachChip([&](const DraggableButton& chip) {
                EXPECT_NE(chip.chipInfo.id, 0);
                EXPECT_EQ(chip.isVisible(), line.childByName("button_addcommand")->isVisible());
                EXPECT_LT(chip.position().distance(chip.homePosition()), 0.1f);
                // The insert fails on a repeat; chips that may repeat skip it through the short
                // circuit.
                EXPECT_TRUE(!isOncePerLine(chip.chipInfo) || commands.insert(chip.chipInfo.id).second);
            });
        }
    }

private:
    std::mt19937 random_{GetParam()};
};

TEST_P(RandomGestures, LeaveASoundProgramAndAWindowThatResponds) {
    const std::string text = program({{stand, signal}, {sees, alert, fire()}, nested({chase}), nested({flee}, 2), {}});
    open(text);
    for (const int robot : {1, 2})
        for (int tag = 1; tag <= AI_TAG_COUNT; ++tag)
            files::write(DataManager::getInstance()->getRobotAIPath({.robotIndex = robot}) + "/ai_" +
                             std::to_string(tag) + ".json",
                         text);

    for (int round = 0; round < 30 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < 40; ++i) {
            reopen();
            gesture();
        }
        // The comma waits 0.2 seconds before it looks for a dialog, so one that the last tap
        // opened or closed has had time to show it. At most 300 taps, 60 seconds, go into this.
        for (int i = 0; i < 300 && (game.wait(0.2), topDialog()); ++i)
            game.tap(target());
        editor.waitForRest();
        reopen();
        expectSoundProgram();
    }

    const int count = editor.list().lineCount();
    editor.addLine();
    EXPECT_EQ(editor.list().lineCount(), count + 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomGestures, testing::Values(1U, 2U, 3U));

} // namespace
} // namespace vq::test
