/*
 * Moves a draggable widget between its home, an offset from it and a drop point, and passes its
 * touches to the window's drag controller. homePosition_ is what springs and offsets are measured
 * from, and moveHome is the way to change it.
 */
#include "editor/lines/DraggableLayout.h"

#include "editor/lines/Spring.h"
#include "editor/window/AIWindow.h"
#include "editor/window/DragController.h"

using namespace engine;

namespace vq {

DraggableLayout::DraggableLayout() {
    setAnchor(ANCHOR_CENTER);
    setTouchEnabled(true);
    setPropagatesTouches(false);
}

void DraggableLayout::moveHome(Vec2 home, bool animated) {
    settle(*this, homePosition_, home, animated);
}

void DraggableLayout::dropAt(Vec2 point) {
    jumpTo(*this, point);
}

void DraggableLayout::setDragForce(Vec2 force) {
    // With a home of (100, 48), a force of (5, 0) holds the widget at (105, 48).
    if (force == Vec2{})
        springTo(*this, homePosition_);
    else
        jumpTo(*this, homePosition_ + force);
}

void DraggableLayout::startDrag() {
    setVisible(false);
    jumpTo(*this, homePosition_);
    isDragging_ = true;
}

void DraggableLayout::endDrag() {
    // Without a startDrag the widget is not hidden but at most pulled off its home, so it springs
    // back.
    if (std::exchange(isDragging_, false))
        setVisible(true);
    else
        setDragForce({});
}

bool DraggableLayout::onTouchBegan(const Touch& touch) {
    // A touch that the panel refuses does not reach the controller.
    if (!Panel::onTouchBegan(touch))
        return false;
    AIWindow::_instance->drag().touchBeganHandler(*this);
    return true;
}

void DraggableLayout::onTouchMoved(const Touch& touch) {
    Panel::onTouchMoved(touch);
    AIWindow::_instance->drag().touchMovedHandler(touch, *this);
}

void DraggableLayout::onTouchEnded(const Touch& touch) {
    Panel::onTouchEnded(touch);
    AIWindow::_instance->drag().touchEndedHandler(touch, *this);
}

void DraggableLayout::onTouchCancelled(const Touch& touch) {
    Panel::onTouchCancelled(touch);
    AIWindow::_instance->drag().touchCancelledHandler(touch, *this);
}

} // namespace vq
