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
    void touchEndedHandler(const engine::Touch& touch, DraggableLayout& widget);
    /// A touch taken away (the window lost the focus) is no drop: what it dragged goes back.
    void touchCancelledHandler(const engine::Touch& touch, DraggableLayout& widget);

    /// Ends a drag under way and puts what it dragged back where it came from, so that the program is as before.
    void abort();

private:
    struct Drag {
        engine::RefPtr<DraggableLayout> widget;
        engine::Node* dragImage = nullptr;
        IndentGuides* guides = nullptr; ///< Only for a line.
        engine::Vec2 finger;
        /// Where the widget came from: a line's slot and indent, or a chip's place in its section.
        int homeSlot = 0;
        int homeIndent = 0;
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
