#pragma once

#include "editor/lines/DraggableLine.h"

namespace vq {

class AIWindow;
class IndentGuides;

/// Turns touches on lines and chips into drags. A widget follows the finger for the first few points; then it hides,
/// and a snapshot of it travels instead, while the list opens a gap wherever it would land. Dropping it outside the
/// list deletes it. One drag runs at a time, and holds the window's ready flag.
class DragController {
public:
    explicit DragController(AIWindow& window) : window_(window) {}

    void touchBeganHandler(DraggableLayout& widget);
    void touchMovedHandler(const engine::Touch& touch, DraggableLayout& widget);
    /// Also for a cancelled touch.
    void touchEndedHandler(const engine::Touch& touch, DraggableLayout& widget);

    /// Ends a drag under way without moving or deleting anything more, so that the list is a sound program again.
    void abort();

private:
    struct Drag {
        engine::RefPtr<DraggableLayout> widget;
        engine::Node* dragImage = nullptr;
        IndentGuides* guides = nullptr; ///< Only for a line.
        engine::Vec2 finger;
    };

    void takeOff(const engine::Touch& touch, DraggableLayout& widget);
    engine::Node* addImage(DraggableLayout& widget, engine::Vec2 finger);
    void follow();
    void carryChip(DraggableButton& chip);
    void carryLine(DraggableLine& line);

    /// Takes the drag's own nodes away and shows the widget again.
    Drag land();
    void dropChip(DraggableButton& chip, engine::Vec2 point);
    void dropLine(DraggableLine& line, engine::Vec2 point);

    AIWindow& window_;
    std::optional<Drag> drag_;
};

} // namespace vq
