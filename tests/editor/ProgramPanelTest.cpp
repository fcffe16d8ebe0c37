// What the program window shows lies clear of what else it shows: the strip of line numbers, the hint and the chip
// menu, at the window's shapes.

#include "core/DataManager.h"
#include "core/text/LangManager.h"
#include "editor/palette/ChipList.h"
#include "editor/window/WindowFrame.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/FrameDriver.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"
#include "support/BattleDriver.h"
#include "support/EditorDriver.h"
#include "support/HudTouches.h"
#include "support/TestProgram.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace engine;

namespace vq::test {
namespace {

constexpr Size SHAPES[] = {{1024, 768}, {1280, 720}, {2340, 1080}};
constexpr float ROW = DraggableLine::LINE_HEIGHT;

bool overlap(const Rect& a, const Rect& b) {
    constexpr float TOUCHING = 0.01f;
    return a.minX() < b.maxX() - TOUCHING && b.minX() < a.maxX() - TOUCHING && a.minY() < b.maxY() - TOUCHING &&
           b.minY() < a.maxY() - TOUCHING;
}

bool differ(Color4 one, Color4 other) {
    constexpr int SLIGHT = 3;
    return std::abs(one.r - other.r) > SLIGHT || std::abs(one.g - other.g) > SLIGHT ||
           std::abs(one.b - other.b) > SLIGHT;
}

/// The pixels of a world rectangle that differ between two frames, leaving out a pixel at its rim and the slight
/// differences of blending in another order.
long differingPixels(const Image& one, const Image& other, const Rect& world) {
    const float scale = float(one.height()) / frameDriver().visibleSize().height;
    const int left = int(std::ceil(world.minX() * scale)) + 1;
    const int right = int(std::floor(world.maxX() * scale)) - 1;
    const int top = one.height() - int(std::floor(world.maxY() * scale)) + 1;
    const int bottom = one.height() - int(std::ceil(world.minY() * scale)) - 1;
    long count = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, one.height()); ++y)
        for (int x = std::max(left, 0); x < std::min(right, one.width()); ++x)
            count += differ(one.at(x, y), other.at(x, y)) ? 1 : 0;
    return count;
}

std::string describe(const Rect& rect) {
    return fmt::format("({:.1f}, {:.1f}) to ({:.1f}, {:.1f})", rect.minX(), rect.minY(), rect.maxX(), rect.maxY());
}

/// A robot's program, open in the editor on a screen of that shape.
struct OpenProgram {
    OpenProgram(const std::string& text, Size pixels)
        : game(TestLevel({"######", "#1..e#", "######"}).robot('1', {.program = text}).robot('e', {.team = 2}),
               {.pixels = pixels}),
          editor(game) {
        editor.open(game.robot(TEAM_PLAYER, 1));
    }

    BattleDriver game;
    EditorDriver editor;
};

/// The part of a line that shows in the list: from its handle to its last add button, as far as the list shows it.
Rect shownRectOf(const DraggableLine& line, const Rect& view) {
    const Vec2 from = line.toWorld({0, 0});
    const Vec2 to = line.toWorld({line.lineWidth(), ROW});
    const float left = std::max(from.x, view.minX());
    const float right = std::min(to.x, view.maxX());
    return {left, from.y, right - left, to.y - from.y};
}

TEST(ProgramPanel, APannedProgramGoesUnderTheNumberStripAndNothingOfItShowsThrough) {
    // The players' program: clocks on the first line, so that the panned list cuts a "< 15s" at the strip.
    const ChipInfo clock = when(ConditionId::CHECK_MATCH_TIME, ComparisonOp::OP_LESS_THAN, 15);
    const ChipInfo signal = command(CommandId::SET_SIGNAL, 2, "1");
    const std::string text = program({{clock, clock, clock, clock, clock, clock, signal}, {clock, signal}, {signal}});
    for (const Size pixels : SHAPES) {
        OpenProgram open(text, pixels);
        BattleDriver& game = open.game;
        EditorDriver& editor = open.editor;
        LineList& list = editor.list();
        for (const float pan : {12.0f, 30.0f, 60.0f, 150.0f, list.innerSize().width - list.contentSize().width}) {
            SCOPED_TRACE(fmt::format("{}x{}, panned by {}", pixels.width, pixels.height, pan));
            list.setPan(pan);
            game.wait(0.1);
            const Panel& gutter = list.numberGutter();
            ASSERT_TRUE(gutter.isShown());
            const Rect strip = Driver::rectOf(gutter);
            const Image shown = game.screenshot();
            for (DraggableLine* line : list.lines())
                line->setVisible(false);
            const Image bare = game.screenshot();
            for (DraggableLine* line : list.lines())
                line->setVisible(true);
            EXPECT_EQ(differingPixels(shown, bare, strip), 0) << "pixels of the lines seen in the strip";
        }
    }
}

TEST(ProgramPanel, TheGuidesOfALineDraggedInAPannedListStayOffTheNumberStrip) {
    // Panned a little, a handle still shows beside the strip and can be dragged, and the indent rules fall on it.
    const ChipInfo sees = when(ConditionId::SEE_ENEMY);
    const std::string text = program({{sees, sees, sees, sees, sees, sees, sees}, nested({sees}), {}});
    for (const Size pixels : SHAPES) {
        SCOPED_TRACE(fmt::format("{}x{}", pixels.width, pixels.height));
        OpenProgram open(text, pixels);
        BattleDriver& game = open.game;
        EditorDriver& editor = open.editor;
        LineList& list = editor.list();
        list.setPan(12);
        game.wait(0.1);
        const Panel& gutter = list.numberGutter();
        ASSERT_TRUE(gutter.isShown());
        const Rect strip = Driver::rectOf(gutter);
        // The handle of the last line, right of the strip; carried down a little, where it may nest two deep.
        const Vec2 handle = editor.line(3).toWorld({DraggableLine::HANDLE_WIDTH - 10, ROW / 2});
        ASSERT_GT(handle.x, strip.maxX());
        game.press(handle);
        game.slideTo(handle + Vec2{150, 30});
        game.wait(0.2);
        Node* guides = game.tryFind("indent_guides");
        ASSERT_TRUE(guides && guides->isVisible());
        const Image shown = game.screenshot();
        guides->setVisible(false);
        const Image bare = game.screenshot();
        guides->setVisible(true);
        EXPECT_EQ(differingPixels(shown, bare, strip), 0) << "pixels of the indent guides over the strip";
        const Rect window = Driver::rectOf(editor.window());
        EXPECT_EQ(differingPixels(shown, bare,
                                  {window.minX(), strip.minY(), strip.minX() - window.minX(), strip.size.height}),
                  0)
            << "pixels of the indent guides left of the list";
        game.release();
    }
}

TEST(ProgramPanel, TheHintShowsWholeBelowTheLinesWhileTheProgramIsShort) {
    // Level 28 has the longest hint. A square window leaves the program window narrowest.
    for (const char* language : {"en", "ch"}) {
        for (const Size pixels : {SHAPES[0], SHAPES[1], SHAPES[2], Size{1000, 1000}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", language, pixels.width, pixels.height));
            BattleDriver game({.pixels = pixels, .language = language});
            storeProgram(28, program({{}, {}, {}}));
            enterCampaignLevel(game, 28);
            EditorDriver editor(game);
            selectRobot(game);
            ASSERT_EQ(editor.list().lineCount(), 3);
            const auto& hint = game.find<Text>("hint");
            ASSERT_TRUE(hint.isShown());
            const std::string written =
                LangManager::getInstance()->getLevelInfoName(DataManager::getInstance()->currentLevelKey, "hint");
            EXPECT_EQ(hint.text(), written) << "cut";
            const Rect drawn = Driver::rectOf(hint);
            const Rect view = Driver::rectOf(editor.list());
            EXPECT_LE(drawn.maxY(), view.maxY() - 4 * ROW) << "under the lines or the add-line button";
            EXPECT_GE(drawn.minY(), editor.window().toolbarTop());
            EXPECT_GE(drawn.minX(), Driver::rectOf(editor.window()).minX());
            EXPECT_LE(drawn.maxX(), Driver::rectOf(editor.window()).maxX());
            // It stays for three lines only, and goes whole.
            editor.addLine();
            EXPECT_FALSE(hint.isShown());
        }
    }
}

TEST(ProgramPanel, AChipMenuLeavesItsLineInSight) {
    // Lines of every length, as many as the list shows; both add buttons of each.
    const ChipInfo signal = command(CommandId::SET_SIGNAL, 2, "1");
    const ChipInfo sees = when(ConditionId::SEE_ENEMY);
    const ChipInfo alert = when(ConditionId::IS_ALERT);
    const ChipInfo stand = walk(MoveMode::STAND);
    const std::string text = program({{signal}, {sees, alert, signal}, {}, {sees, signal, stand}, {alert}, {signal}});
    for (const Size pixels : SHAPES) {
        OpenProgram open(text, pixels);
        BattleDriver& game = open.game;
        EditorDriver& editor = open.editor;
        for (int number = 1; number <= editor.list().lineCount(); ++number) {
            for (const char* add : {"button_addcondition", "button_addcommand"}) {
                SCOPED_TRACE(fmt::format("{}x{}, line {}, {}", pixels.width, pixels.height, number, add));
                editor.scrollTo(number);
                editor.panTo(*editor.line(number).childByName(add));
                game.tap(*editor.line(number).childByName(add));
                game.wait(0.3);
                const ChipList* palette = game.shown<ChipList>();
                ASSERT_TRUE(palette);
                const Rect panel = Driver::rectOf(*palette->mainPanel());
                const Rect view = Driver::rectOf(editor.list());
                EXPECT_FALSE(overlap(panel, shownRectOf(editor.line(number), view)))
                    << "over its line: " << describe(panel) << " and "
                    << describe(shownRectOf(editor.line(number), view));
                EXPECT_GE(panel.minX(), view.minX() - WindowFrame::LINE_CONTAINER_MARGIN) << "off the window";
                EXPECT_LE(panel.maxX(), view.maxX() + WindowFrame::LINE_CONTAINER_MARGIN) << "off the window";
                game.wait(InputDispatcher::DELIBERATE_SECONDS);
                game.tap(Vec2{5, 5});
                game.wait(InputDispatcher::DELIBERATE_SECONDS);
                ASSERT_FALSE(game.shown<ChipList>());
            }
        }
    }
}

} // namespace
} // namespace vq::test
