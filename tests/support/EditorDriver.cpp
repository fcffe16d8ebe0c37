/*
 * Plays the program editor through a Driver's finger, and looks up the window, its lines and its
 * buttons afresh for each step, so nothing is remembered between calls. A step first brings its
 * target into reach, with scrollTo for the row and panTo for the column, then taps or drags it and
 * waits in waitForRest. Failures surface as exceptions from require, which also stop the scrolling
 * and panning loops once a drag moves nothing.
 */
#include "support/EditorDriver.h"

#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "engine/widget/Panel.h"
#include "support/ChipEntry.h"
#include "support/HudTouches.h"

#include <fmt/format.h>

#include <stdexcept>

using namespace engine;

namespace vq::test {
namespace {

constexpr float ROW = DraggableLine::LINE_HEIGHT;
constexpr double SPRING_SECONDS = 0.65;
/// Farther than a drag needs to take off.
constexpr Vec2 PICK_UP{25, 0};
/// What the widen button covers of the list's right edge, and half an add button.
constexpr float RIGHT_MARGIN = 50;

// `what` completes a sentence that begins with "the program editor", so it is phrased as a
// predicate.
void require(bool holds, std::string_view what) {
    if (!holds)
        throw std::runtime_error(fmt::format("the program editor {}", what));
}

} // namespace

void EditorDriver::open(const BaseRobot& robot) {
    game_.tap(screenPointOf(robot));
    waitForRest();
    require(window().robot() == &robot, "did not open on the tapped robot");
}

// The text is parsed before anything is touched, so a bad program throws and leaves the editor as
// it was.
void EditorDriver::enterProgram(std::string_view text) {
    const auto program = ProgramDocument::parse(text, *DataManager::getInstance());
    require(program.has_value(), "was given a text that is no program");
    int number = 0;
    for (const ProgramLine& content : program->lines) {
        if (++number > 1)
            addLine();
        // Indented while the line has no chips, because the drag grips the row at its centre,
        // where a chip could lie later.
        if (content.indent > 0)
            indentLine(number, content.indent);
        for (const auto* chips : {&content.conditions, &content.commands})
            for (const ProgramChip& chip : *chips)
                addChip(number, chip.info);
    }
    // addChip may have widened the editor on the way; this brings it back to half width.
    if (window().editorWidth() == EDITOR_FULL)
        tap("editor_collapse");
}

void EditorDriver::addLine() {
    // The add button sits in the row after the last line: with 3 lines, row 4 is scrolled to.
    scrollTo(list().lineCount() + 1);
    panTo(list().addLineButton());
    tap("button_addline");
}

void EditorDriver::addChip(int number, const ChipInfo& chip) {
    scrollTo(number);
    const Node* button = line(number).childByName(chip.isCondition() ? "button_addcondition" : "button_addcommand");
    require(button != nullptr, "offers no conditions here");
    // If a point 50 to the right of the button's centre falls outside the list, the widen button
    // may cover the add button, so the editor is widened first. At full width only panTo is left
    // to help.
    if (!list().hitTest(Driver::centerOf(*button) + Vec2{RIGHT_MARGIN, 0}) && window().editorWidth() == EDITOR_HALF)
        tap("editor_expand");
    panTo(*button);

    game_.tap(*button);
    enterChip(game_, chip);
    waitForRest();
}

void EditorDriver::moveLine(int number, int toNumber, int indent) {
    // Only the source row is scrolled to. The target point is computed from the list as it then
    // stands and is not brought into view.
    scrollTo(number);
    panTo(line(number));
    drag(line(number), pointAt(toNumber, indent));
}

void EditorDriver::tap(std::string_view name) {
    tap(game_.find(name));
}

void EditorDriver::tap(const Node& node) {
    game_.tap(node);
    waitForRest();
}

// The first move jumps past the take-off distance in one frame, so the widget is in hand before
// the slide begins. The finger stays down, so a call of drop must follow.
void EditorDriver::carry(const Node& widget, Vec2 point) {
    const Vec2 start = Driver::centerOf(widget);
    game_.press(start);
    game_.moveTo(start + PICK_UP);
    game_.slideTo(point);
}

void EditorDriver::drop() {
    game_.release();
    waitForRest();
}

void EditorDriver::drag(const Node& widget, Vec2 point) {
    carry(widget, point);
    drop();
}

void EditorDriver::scrollTo(int number) {
    constexpr int FRAMES_TO_KILL_INERTIA = 20;
    const Vec2 middle = Driver::centerOf(list());
    // Within this distance of the middle a row is in view and clear of the zones where a drag scrolls.
    const float reach = list().contentSize().height / 2 - ROW / 2;
    // `away` is positive for a row below the middle, and dragging up by that much brings it there.
    // One drag covers at most two rows. In a list eight rows high the reach is 3.5 rows: a row 6
    // below the middle needs two drags, 6 to 4 to 2, if the list follows the finger fully. The
    // extra point absorbs rounding.
    for (float away = middle.y - pointAt(number).y; std::abs(away) > reach + 1; away = middle.y - pointAt(number).y) {
        panTo(list().addLineButton());
        // A label lets a drag through to the list.
        const Vec2 label = line(list().slotAt(middle) + 1).toWorld({DraggableLine::HANDLE_WIDTH + 10, ROW / 2});
        game_.press(label);
        game_.slideTo(label + Vec2{0, std::clamp(away, -2 * ROW, 2 * ROW)});
        // The finger rests before it lifts, so that the list does not glide on and spoil the next
        // measurement.
        game_.step(FRAMES_TO_KILL_INERTIA);
        game_.release();
        require(middle.y - pointAt(number).y != away, "does not scroll");
    }
}

void EditorDriver::panTo(const Node& node) {
    const float width = list().contentSize().width;
    const auto place = [&] { return list().toLocal(Driver::centerOf(node)).x; };
    // Where the list is panned, its line numbers cover its left edge.
    const auto left = [&] {
        const Panel& gutter = list().numberGutter();
        return gutter.isShown() ? gutter.position().x + gutter.contentSize().width : 0.0f;
    };
    // Both ends are measured again on each pass, since the gutter may appear once the list is
    // panned. With a width of 600 and no gutter, a node at 750 is dragged left by 200 and ends at
    // 550, in view.
    for (float x = place(); x < left() || x > width; x = place()) {
        // No chip reaches the edge between two rows.
        const Vec2 grip{Driver::centerOf(list()).x,
                        pointAt(std::min(list().slotAt(Driver::centerOf(list())), list().lineCount()) + 1).y + ROW / 2 -
                            1};
        game_.drag(grip, grip + Vec2{(x < left() ? width : -width) / 3, 0});
        require(place() != x, "does not pan");
    }
}

void EditorDriver::waitForRest() {
    require(game_.waitUntil([this] { return window().isReady(); }, 2), "stays busy");
    game_.wait(SPRING_SECONDS);
}

AIWindow& EditorDriver::window() const {
    require(AIWindow::_instance != nullptr, "does not exist");
    return *AIWindow::_instance;
}

DraggableLine& EditorDriver::line(int number) const {
    DraggableLine* found = list().lineAt(number - 1);
    require(found != nullptr, fmt::format("has no line {}", number));
    return *found;
}

Vec2 EditorDriver::pointAt(int number, int indent) const {
    return list().innerContainer()->toWorld(
        {(float(indent) + 0.5f) * LineList::INDENT_WIDTH, list().innerSize().height - (float(number) - 0.5f) * ROW});
}

} // namespace vq::test
