/*
 * Keeps the program as an ordered row of line widgets: the order of `lines_` decides each line's
 * slot, home position, number and nesting. A change edits `lines_` first, then sizes the
 * container, then lays the rows out, either with `updateLinePosition` alone or through `tidy`,
 * which also renumbers and repairs indents. Rows hang downward from `rows_`, which `resize` keeps
 * at the top of the container, so their y values are negative. Each frame, `update` checks the
 * width again and redraws the strip of line numbers.
 */
#include "editor/window/LineList.h"

#include "core/text/LangManager.h"
#include "editor/lines/Spring.h"
#include "editor/window/Indents.h"
#include "engine/render/ColorLayer.h"
#include "ui/buttons/PCButton.h"

#include <algorithm>

using namespace engine;

namespace vq {
namespace {

constexpr float ROW = DraggableLine::LINE_HEIGHT;
constexpr float AUTO_SCROLL_SPEED = 2 * ROW;
constexpr float REVEAL_SECONDS = 0.2f;
/// Beyond the longest line: it keeps the last add button clear of the window's edge button.
constexpr float END_MARGIN = 30;
constexpr ScrollBarStyle PAN_BAR{.width = 4, .color = {81, 182, 219}, .autoHides = false};
constexpr float GUTTER_WIDTH = 40;
/// Opaque, so that no part of a chip panned under the strip shows through and reads as one with a number.
constexpr Color4 GUTTER_COLOR{8, 24, 48, 255};
/// A rule along the strip's right side, where the chips are cut, so that a cut chip reads as cut.
constexpr float GUTTER_RULE_WIDTH = 2;
constexpr float GUTTER_NUMBER_SIZE = 24;

} // namespace

bool LineList::init() {
    setName("line_list");
    setScrollBarEnabled(false);
    enablePanning(PAN_BAR);
    rows_ = Node::create();
    addChild(rows_);
    addLineButton_ = PCButton::create("editor_scene/button_addline_up.png", "editor_scene/button_addline_hover.png",
                                      "editor_scene/button_addline_down.png");
    addLineButton_->setName("button_addline");
    // It stays under the pointer as the lines scroll up to show the new one.
    addLineButton_->setIgnoresSecondPress(true);
    rows_->addChild(addLineButton_);

    gutter_ = Panel::create();
    gutter_->setName("line_number_gutter");
    gutter_->setBackgroundColor(GUTTER_COLOR);
    // A press on a number reaches nothing beneath it.
    gutter_->setTouchEnabled(true);
    gutter_->setVisible(false);
    gutterRule_ = ColorLayer::create(PAN_BAR.color);
    gutterRule_->setPositionX(GUTTER_WIDTH - GUTTER_RULE_WIDTH);
    gutter_->addChild(gutterRule_);
    addInnerChild(gutter_, 2);
    // With no lines yet, this puts the add button in the first row.
    updateLinePosition(false);
    return true;
}

DraggableLine* LineList::lineAt(int slot) const {
    return slot >= 0 && slot < lineCount() ? lines_[slot] : nullptr;
}

// Gives `lineCount()` for a line that is not in the list.
int LineList::slotOf(const DraggableLine& line) const {
    return static_cast<int>(std::ranges::find(lines_, &line) - lines_.begin());
}

std::vector<int> LineList::indents() const {
    std::vector<int> values;
    for (const DraggableLine* line : lines_)
        values.push_back(line->indent());
    return values;
}

void LineList::load(const ProgramDocument& program, int robotId) {
    // `lines_` is emptied before the old widgets leave the tree, so it holds no pointer to a
    // removed line.
    for (DraggableLine* line : std::exchange(lines_, {}))
        line->removeFromParent();
    for (const ProgramLine& content : program.lines)
        insert(lineCount(), content, robotId);
    updateLineContainerSize();
    updateLinePosition(false);
    jumpToTop();
    setPan(0);
}

ProgramDocument LineList::program() const {
    ProgramDocument document;
    for (const DraggableLine* line : lines_)
        document.lines.push_back(line->content());
    return document;
}

// Only puts the line in. The caller must size the container and lay out the rows, and lines
// further down keep their old numbers until `tidy`. `slot` runs from 0 to `lineCount()`; numbers
// start at 1, so slot 3 shows 4.
DraggableLine* LineList::insert(int slot, const ProgramLine& content, int robotId) {
    DraggableLine* line = DraggableLine::create(content, robotId);
    line->setLineIndex(slot + 1);
    rows_->addChild(line);
    lines_.insert(lines_.begin() + slot, line);
    return line;
}

void LineList::appendEmptyLine() {
    insert(lineCount(), {}, -1);
    setPan(0);
    updateLineContainerSize();
    updateLinePosition(false);
    // Comes after the container has grown, so that the bottom includes the new row.
    scrollToBottom(REVEAL_SECONDS);
}

void LineList::remove(DraggableLine& line) {
    // `lines_` holds plain pointers, so the line leaves it before it leaves the tree. `tidy` then
    // pulls up what was nested: with the first of 0, 1, 2 gone, 1, 2 becomes 0, 1.
    std::erase(lines_, &line);
    line.removeFromParent();
    updateLineContainerSize();
    tidy();
}

void LineList::duplicate(const DraggableLine& line, int robotId) {
    // The copy starts where the original stands, and `tidy` lets it slide down into its own row.
    insert(slotOf(line) + 1, line.content(), robotId)->dropAt(line.position());
    updateLineContainerSize();
    tidy();
}

void LineList::moveToSlot(DraggableLine& line, int slot) {
    // A drag asks for the same slot frame after frame; returning here avoids laying out the rows
    // again each time.
    if (lineAt(slot) == &line)
        return;
    std::erase(lines_, &line);
    // `slot` is the line's place after the move, counted with the line taken out: B moved to slot
    // 2 in A B C D gives A C B D.
    lines_.insert(lines_.begin() + slot, &line);
    updateLinePosition(true);
}

void LineList::tidy() {
    for (int slot = 0; slot < lineCount(); ++slot)
        lines_[slot]->setLineIndex(slot + 1);
    updateParenthood();
    updateLinePosition(true);
}

void LineList::updateParenthood() {
    const std::vector<int> repaired = repairedIndents(indents());
    for (int slot = 0; slot < lineCount(); ++slot) {
        lines_[slot]->setIndent(repaired[slot]);
        // Children are looked up in the repaired list, because the lines further down still have
        // their old indents at this point.
        lines_[slot]->hasChildren = !getLineChildren(repaired, slot).empty();
    }
}

void LineList::updateLinePosition(bool animated) {
    float top = 0;
    for (DraggableLine* line : lines_) {
        // Lowered before use, since a line's position is the lower edge of its row: the first is
        // at -ROW, the second at -2 * ROW.
        top -= ROW;
        line->moveHome({float(line->indent()) * INDENT_WIDTH, top}, animated);
    }
    settle(*addLineButton_, addLineTarget_, {DraggableLine::HANDLE_WIDTH / 2, top - ROW / 2}, animated);
}

void LineList::updateLineContainerSize() {
    resize(contentSize());
}

float LineList::neededWidth() const {
    float longest = 0;
    for (const DraggableLine* line : lines_)
        longest = std::max(longest, line->homePosition().x + line->lineWidth());
    // The margin is added only once a line is too long, so a list that fits cannot be panned. In a
    // view 800 wide, a line ending at 700 gives 800, and one ending at 810 gives 840.
    return longest > contentSize().width ? longest + END_MARGIN : contentSize().width;
}

void LineList::update(float dt) {
    // Chips come and go without the list hearing of it.
    if (neededWidth() != innerSize().width)
        updateLineContainerSize();
    ScrollView::update(dt);
    // After the scroll view's own step, so that the strip matches this frame's pan and offset.
    updateGutter();
}

void LineList::updateGutter() {
    const bool shown = pan() >= 1 && !lines_.empty();
    gutter_->setVisible(shown);
    // A handle's own number, half under the strip, would read beside the strip's as another digit.
    for (DraggableLine* line : lines_)
        line->showNumber(!shown);
    if (!shown)
        return;
    // From the top of the view down to the last line, so that it leaves what lies below the lines in sight.
    const float height = contentSize().height;
    // The last line's lower edge, seen from the view. In a view 500 high, an edge at 200 gives a
    // strip from 200 to 500; an edge at -80 is clamped to 0, and the strip fills the height.
    const float bottom = std::clamp(toLocal(lines_.back()->toWorld({})).y, 0.0f, height);
    gutter_->setPosition({0, bottom});
    gutter_->setContentSize({GUTTER_WIDTH, height - bottom});
    gutterRule_->setContentSize({GUTTER_RULE_WIDTH, height - bottom});
    // Labels are made as the list grows and kept when it shrinks; the loop below hides the
    // surplus.
    while (gutterNumbers_.size() < lines_.size()) {
        Label* number = Label::create("", NUMBER_FONT, GUTTER_NUMBER_SIZE);
        gutter_->addChild(number);
        gutterNumbers_.push_back(number);
    }
    for (std::size_t i = 0; i < gutterNumbers_.size(); ++i) {
        Label& number = *gutterNumbers_[i];
        number.setVisible(false);
        if (i >= lines_.size())
            continue;
        const DraggableLine& line = *lines_[i];
        // Taken from where the line is now, not from its home, so a number travels with a line
        // that is still moving.
        const float y = gutter_->toLocal(line.toWorld({0, ROW / 2})).y;
        if (y < 0 || y > gutter_->contentSize().height)
            continue;
        number.setVisible(true);
        number.setText(std::to_string(line.lineIndex()));
        number.setPosition({GUTTER_WIDTH / 2, y});
    }
}

Rect LineList::rowsInSight() const {
    const float left = gutter_->isVisible() ? GUTTER_WIDTH : 0;
    const Vec2 lowerLeft = toWorld({left, 0});
    const Vec2 upperRight = toWorld({contentSize().width, contentSize().height});
    return {lowerLeft, Size{upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y}};
}

void LineList::resize(Size size) {
    const float scrolled = offset();
    setContentSize(size);
    // One row more than there are lines, for the add button: 4 lines need 5 rows. The offset is
    // read before the sizes change and set again after.
    setInnerSize({neededWidth(), float(lineCount() + 1) * ROW});
    rows_->setPositionY(innerSize().height);
    setOffset(scrolled);
}

void LineList::reveal(const DraggableLine& line, ChipCategory category, const DraggableButton* chip) {
    // The line may have just grown.
    if (neededWidth() != innerSize().width)
        updateLineContainerSize();
    const auto [left, right] = line.spanToAddButton(category, chip);
    const float x = line.homePosition().x;
    // Panned at all, the list shows its line numbers over its left edge.
    const float leftmost = x + left <= GUTTER_WIDTH ? 0 : x + left - GUTTER_WIDTH;
    // Pans right just far enough for the right end, but never past the chip's left end. In a view
    // 600 wide with x 0 and a span from 500 to 700, the right end needs 130 and the limit is 460:
    // a pan of 0 becomes 130, and one of 480 comes back to 460.
    setPan(std::min(std::max(pan(), x + right + END_MARGIN - contentSize().width), leftmost));
}

void LineList::reveal(const DraggableButton& chip) {
    // A chip whose parent is not a line is passed over.
    if (const auto* line = dynamic_cast<const DraggableLine*>(chip.parent()))
        reveal(*line, chip.chipInfo.category, &chip);
}

void LineList::autoScroll(AutoScroll direction) {
    if (direction == AutoScroll::TO_TOP)
        scrollToTop(offset() / AUTO_SCROLL_SPEED);
    else if (direction == AutoScroll::TO_BOTTOM)
        crawlToBottom(AUTO_SCROLL_SPEED);
    else
        stopScrolling();
}

int LineList::slotAt(Vec2 point) const {
    // Rounded down, not toward zero, so a point just above the first row gives -1 and is not taken
    // for slot 0.
    return static_cast<int>(std::floor(-rows_->toLocal(point).y / ROW));
}

int LineList::columnAt(Vec2 point) const {
    return static_cast<int>(std::floor(rows_->toLocal(point).x / INDENT_WIDTH));
}

} // namespace vq
