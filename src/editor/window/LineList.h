#pragma once

#include "editor/lines/DraggableLine.h"
#include "engine/text/Label.h"
#include "engine/widget/Panel.h"
#include "engine/widget/ScrollView.h"

namespace vq {

/// The scrolling area that holds the program's lines, one to a row, and the add-line button in the row below them.
/// A slot is a row's number from 0. The changes of the list leave it numbered, soundly nested and on its way into
/// place. While a line is longer than the view, the list can be dragged sideways; while it is, the lines' numbers stand
/// in a strip at the left edge of the view.
class LineList : public engine::ScrollView {
public:
    /// One step of indent, in points.
    static constexpr float INDENT_WIDTH = 48.5f;

    enum class AutoScroll { STOP, TO_TOP, TO_BOTTOM };

    bool init();

    [[nodiscard]] const std::vector<DraggableLine*>& lines() const { return lines_; }
    [[nodiscard]] int lineCount() const { return static_cast<int>(lines_.size()); }
    /// Null when no line is there.
    [[nodiscard]] DraggableLine* lineAt(int slot) const;
    [[nodiscard]] int slotOf(const DraggableLine& line) const;
    [[nodiscard]] std::vector<int> indents() const;
    [[nodiscard]] engine::Widget& addLineButton() const { return *addLineButton_; }
    /// The strip of line numbers at the left edge, on show while the list is panned.
    [[nodiscard]] const engine::Panel& numberGutter() const { return *gutter_; }
    /// The part of the view, in the world, where the rows are seen: all of it but the strip of line numbers.
    [[nodiscard]] engine::Rect rowsInSight() const;

    /// Replaces the lines, and scrolls to the top left.
    void load(const ProgramDocument& program, int robotId);
    [[nodiscard]] ProgramDocument program() const;

    void appendEmptyLine();
    /// The lines nested in it stay.
    void remove(DraggableLine& line);
    /// The copy goes right below.
    void duplicate(const DraggableLine& line, int robotId);
    /// Only moves the lines, as during a drag; `tidy` does the rest.
    void moveToSlot(DraggableLine& line, int slot);
    /// Renumbers, repairs the indents and lets everything spring into place.
    void tidy();

    /// Changes the size of the view, and keeps the same lines at its top.
    void resize(engine::Size size);
    /// Pans at once so that the chip and the add button after it, or that add button alone, are wholly in view; where
    /// both cannot be, the chip is.
    void reveal(const DraggableLine& line, ChipCategory category, const DraggableButton* chip = nullptr);
    /// The same for a chip on one of the lines.
    void reveal(const DraggableButton& chip);
    /// At the pace of a drag.
    void autoScroll(AutoScroll direction);
    void update(float dt) override;

    /// The row and the indent step under a world point; they may lie outside the list.
    [[nodiscard]] int slotAt(engine::Vec2 point) const;
    [[nodiscard]] int columnAt(engine::Vec2 point) const;

private:
    DraggableLine* insert(int slot, const ProgramLine& content, int robotId);
    void updateParenthood();
    void updateLinePosition(bool animated);
    void updateLineContainerSize();
    [[nodiscard]] float neededWidth() const;
    void updateGutter();

    /// Sits at the container's top left, so that no row moves when the container grows.
    engine::Node* rows_ = nullptr;
    std::vector<DraggableLine*> lines_;
    engine::Widget* addLineButton_ = nullptr;
    engine::Vec2 addLineTarget_;
    /// Over the left edge of the view, and not panned with the lines: their numbers while the handles are out of sight.
    engine::Panel* gutter_ = nullptr;
    engine::Node* gutterRule_ = nullptr;
    std::vector<engine::Label*> gutterNumbers_;
};

} // namespace vq
