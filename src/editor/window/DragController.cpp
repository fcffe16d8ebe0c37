/*
 * Turns touches on a line or chip into one drag at a time, whose whole state is `drag_`. A move
 * far enough calls `takeOff`, which fills `drag_` and puts a picture of the widget in the window.
 * From then on `follow` runs on the widget's own touch moves and from an endless action on the
 * picture, and shifts the list under the finger. Each end goes through `land`, which empties
 * `drag_`; after that either a drop settles the widget at the last point, or `abort` restores the
 * slot and indent kept at take-off.
 */
#include "editor/window/DragController.h"

#include "core/sound/SoundManager.h"
#include "editor/Offers.h"
#include "editor/lines/Snapshot.h"
#include "editor/lines/Spring.h"
#include "editor/window/AIWindow.h"
#include "editor/window/IndentGuides.h"
#include "editor/window/Indents.h"
#include "editor/window/LineList.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace vq {
namespace {

constexpr float TAKE_OFF_DISTANCE = 20;
/// How far from the window's top or bottom a drag scrolls the list.
constexpr float SCROLL_ZONE = 100;
constexpr int GUIDES_Z = 1;
constexpr int IMAGE_Z = 2;

DraggableLine* asLine(DraggableLayout& widget) {
    return widget.getWidgetId() == WIDGET_LINE ? static_cast<DraggableLine*>(&widget) : nullptr;
}

DraggableButton* asChip(DraggableLayout& widget) {
    return widget.getWidgetId() == WIDGET_CHIP ? static_cast<DraggableButton*>(&widget) : nullptr;
}

// Here y grows upward, so a small y is near the window's bottom. In a window 600 high, 60 gives
// TO_BOTTOM, 550 gives TO_TOP (above 500), and 300 gives STOP.
LineList::AutoScroll autoScrollAt(float y, float windowHeight) {
    using enum LineList::AutoScroll;
    if (y < SCROLL_ZONE)
        return TO_BOTTOM;
    return y > windowHeight - SCROLL_ZONE ? TO_TOP : STOP;
}

} // namespace

void DragController::touchBeganHandler(DraggableLayout& widget) {
    if (DraggableLine* line = asLine(widget); line && window_.mode() == EDITOR_EDIT && !drag_)
        line->setHandlePressed(true);
}

void DragController::touchMovedHandler(const Touch& touch, DraggableLayout& widget) {
    if (window_.mode() == EDITOR_RUN)
        return;
    if (!drag_) {
        const Vec2 offset = touch.position - touch.start;
        // An offset of (12, 16) is exactly 20 long and already takes off. `beginAnimation` is
        // asked last, so the window's flag is taken only when a drag really starts; if it refuses,
        // the next move tries again.
        if (offset.length() < TAKE_OFF_DISTANCE)
            widget.setDragForce(offset);
        else if (widget.isVisible() && window_.beginAnimation())
            takeOff(touch, widget);
    }
    // Not an else: the move that takes off must also place the picture, which has no position
    // until `follow` runs. While one widget is dragged, moves of another change nothing.
    if (drag_ && drag_->widget == &widget) {
        drag_->finger = touch.position;
        follow();
    }
}

void DragController::touchEndedHandler(const Touch& touch, DraggableLayout& widget) {
    if (window_.mode() == EDITOR_RUN) {
        window_.countRunTap(DraggableLayout::isTap(touch));
        return;
    }
    DraggableLine* line = asLine(widget);
    if (line)
        line->setHandlePressed(false);
    // The touch never took off, or another widget is the one being dragged, so there is nothing to
    // drop.
    if (!drag_ || drag_->widget != &widget) {
        widget.endDrag();
        return;
    }

    // One last `follow` brings the slot and indent up to the point of release. It has to come
    // before `land`, which empties the `drag_` that `follow` reads.
    drag_->finger = touch.position;
    follow();
    land();
    if (line)
        dropLine(*line, touch.position);
    else if (DraggableButton* chip = asChip(widget))
        dropChip(*chip, touch.position);
}

void DragController::touchCancelledHandler(const Touch& touch, DraggableLayout& widget) {
    if (drag_ && drag_->widget == &widget && window_.mode() == EDITOR_EDIT) {
        // `abort` leaves the pressed handle alone, so it is released here.
        if (DraggableLine* line = asLine(widget))
            line->setHandlePressed(false);
        abort();
        return;
    }
    touchEndedHandler(touch, widget);
}

void DragController::abort() {
    if (!drag_)
        return;
    // Taken out by value, because `land` clears `drag_` while the home slot and indent are still
    // needed below.
    const Drag drag = land();
    LineList& list = window_.lineList();
    if (DraggableButton* chip = asChip(*drag.widget)) {
        for (DraggableLine* line : list.lines())
            line->chipReturned(*chip, drag.homeSlot);
    } else if (DraggableLine* line = asLine(*drag.widget)) {
        // `carryLine` changes no indent but this line's, so slot and indent must both be back
        // before `tidy` compares each line with the one above it. In the other order `tidy` could
        // cut the home indent.
        list.moveToSlot(*line, drag.homeSlot);
        line->setIndent(drag.homeIndent);
    }
    list.tidy();
}

void DragController::takeOff(const Touch& touch, DraggableLayout& widget) {
    LineList& list = window_.lineList();
    for (DraggableLine* line : list.lines())
        line->setLineOperationMode(false);

    // The home place is noted before the first `follow`, which may already move the line to
    // another slot.
    drag_ = Drag{.widget = &widget};
    if (const DraggableLine* line = asLine(widget)) {
        drag_->homeSlot = list.slotOf(*line);
        drag_->homeIndent = line->indent();
    } else if (const DraggableButton* chip = asChip(widget)) {
        drag_->homeSlot = DraggableLine::placeOf(*chip);
    }
    if (asLine(widget)) {
        drag_->guides = make<IndentGuides>(list.contentSize().height);
        // Hidden until `carryLine` finds the finger over the list and can place them.
        drag_->guides->setVisible(false);
        window_.addChild(drag_->guides, GUIDES_Z);
    }
    drag_->dragImage = addImage(widget, touch.position);
    // The list may scroll under a finger that rests.
    drag_->dragImage->runAction(act::forever(act::tween(1, [this](float) { follow(); })));
    // Comes after `addImage`, which needs the widget as it still stands for its picture and
    // starting place.
    widget.startDrag();
}

Node* DragController::addImage(DraggableLayout& widget, Vec2 finger) {
    Rect area({}, widget.contentSize());
    if (const DraggableLine* line = asLine(widget))
        area.size.width = line->pictureWidth();

    // From where the widget stands, the picture slides its middle (for a line, that of the handle) under the finger.
    Node* picture = snapshotOf(widget, area);
    picture->setPosition(widget.toWorld(area.center()) - finger);
    // The offset is from the finger. A line with a handle 60 wide and a picture 300 wide settles
    // 150 - 30 = 120 to the right; for a chip the two centers are the same and the offset is zero.
    springTo(*picture, area.center() - widget.contentSize().center());

    Node* image = Node::create();
    image->setName("drag_image");
    image->addChild(picture);
    window_.addChild(image, IMAGE_Z);
    return image;
}

// Needs a drag under way, as it reads `drag_` unchecked. Repeating it with an unmoved finger is
// meant to work: the rows may have scrolled, so the slot beneath can differ.
void DragController::follow() {
    const Vec2 inWindow = window_.toLocal(drag_->finger);
    drag_->dragImage->setPosition(inWindow);
    window_.lineList().autoScroll(autoScrollAt(inWindow.y, window_.contentSize().height));

    if (DraggableLine* line = asLine(*drag_->widget))
        carryLine(*line);
    else if (DraggableButton* chip = asChip(*drag_->widget))
        carryChip(*chip);
}

void DragController::carryChip(DraggableButton& chip) {
    const LineList& list = window_.lineList();
    // Null outside the list and also on a row without a line, such as that of the add button; then
    // every line is told that the chip has left.
    DraggableLine* under = list.hitTest(drag_->finger) ? list.lineAt(list.slotAt(drag_->finger)) : nullptr;
    for (DraggableLine* line : list.lines())
        if (line != under)
            line->chipLeft(chip);
    if (under)
        under->chipMovedOver(chip, drag_->finger);
}

void DragController::carryLine(DraggableLine& line) {
    LineList& list = window_.lineList();
    // Off the list the line keeps its last slot and indent, and the guides stay as they were.
    if (!list.hitTest(drag_->finger))
        return;
    // Below the last row the line takes the last slot: with 4 lines, row 6 gives slot 3. The
    // dragged line is itself in the list, so the upper bound is not negative.
    const int slot = std::clamp(list.slotAt(drag_->finger), 0, list.lineCount() - 1);
    list.moveToSlot(line, slot);

    const bool indentAllowed = !isBanned(MODULE_INDENT);
    // Read after the move, so that the entry before `slot` is the line now above the dragged one.
    const std::vector<int> indents = list.indents();
    line.setIndent(indentAllowed ? getDraggingLineIndent(indents, slot, list.columnAt(drag_->finger)) : 0);
    drag_->guides->setVisible(true);
    // Shifted by the pan, so that the rules stay aligned with the rows when the list is dragged
    // sideways.
    drag_->guides->setPosition(list.position() - Vec2{list.pan(), 0});
    drag_->guides->setClip(list.rowsInSight());
    drag_->guides->updateIndentGrid(line.indent(), indentAllowed ? maxIndentAt(indents, slot) : 0);
}

DragController::Drag DragController::land() {
    Drag drag = std::move(*drag_);
    // Emptied before the nodes and flags are dealt with, so an `abort` during those steps would
    // return at once.
    drag_.reset();
    drag.dragImage->removeFromParent();
    if (drag.guides)
        drag.guides->removeFromParent();
    drag.widget->endDrag();
    window_.lineList().autoScroll(LineList::AutoScroll::STOP);
    window_.finishedAnimation();
    return drag;
}

void DragController::dropChip(DraggableButton& chip, Vec2 point) {
    const LineList& list = window_.lineList();
    // With 3 lines, slots 0 to 2 take a chip; slot 3, the add button's row, counts as outside.
    if (list.hitTest(point) && list.slotAt(point) < list.lineCount()) {
        for (DraggableLine* line : list.lines())
            line->chipDropped(chip, point);
    } else {
        chip.leavesLine = true;
        playSound(SOUND_BUTTON_3);
    }
    // A chip that moves to another line is recorded once it has left its own; one that moved along its line, now.
    if (!chip.leavesLine)
        window_.addUndoRecord();
}

void DragController::dropLine(DraggableLine& line, Vec2 point) {
    LineList& list = window_.lineList();
    if (list.hitTest(point)) {
        // The line already has its slot from `carryLine`. It is put with its middle at the finger,
        // and `tidy` then sends it to its row and repairs the nesting before the undo record is
        // made.
        line.dropAt(line.parent()->toLocal(point) - line.contentSize().center());
        list.tidy();
        window_.addUndoRecord();
    } else {
        window_.deleteLine(&line);
        playSound(SOUND_BUTTON_3);
    }
}

} // namespace vq
