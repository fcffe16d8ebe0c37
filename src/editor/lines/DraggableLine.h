#pragma once

#include "battle/program/ProgramDocument.h"
#include "editor/lines/DraggableButton.h"
#include "editor/lines/LineLayout.h"

#include <utility>

namespace vq {

/// One line of a program: a numbered handle, then the conditions and the commands, each with a label and an add
/// button. Its own size is that of the handle, anchored at the lower left; the rest sticks out to the right.
class DraggableLine : public DraggableLayout {
public:
    static constexpr float LINE_HEIGHT = 97;
    static constexpr float HANDLE_WIDTH = 75;

    using Chips = std::vector<DraggableButton*>;

    /// Where the map bans conditions, only a line that comes with some has a section for them.
    static DraggableLine* create(const ProgramLine& content = {}, int robotId = -1) {
        return engine::make<DraggableLine>(content, robotId);
    }
    bool init(const ProgramLine& content, int robotId);

    [[nodiscard]] DraggableWidgetId getWidgetId() const override { return WIDGET_LINE; }

    /// The line as a value.
    [[nodiscard]] ProgramLine content() const;

    /// Its number, from 1.
    [[nodiscard]] int lineIndex() const { return lineIndex_; }
    void setLineIndex(int number);
    /// Hides the number on its handle, as while the list shows the numbers in a strip of its own.
    void showNumber(bool shown);
    [[nodiscard]] int indent() const { return indent_; }
    void setIndent(int indent) { indent_ = std::max(indent, 0); }
    /// Whether the next line is nested under this one.
    bool hasChildren = false;

    // Chips.

    [[nodiscard]] const Chips& conditionButtons() const { return conditions_.chips; }
    [[nodiscard]] const Chips& commandButtons() const { return commands_.chips; }
    /// Conditions first, each section from left to right.
    template <class Visit>
    void forEachChip(Visit visit) const {
        for (const Section* section : {&conditions_, &commands_})
            for (DraggableButton* chip : section->chips)
                visit(*chip);
    }

    /// Appends a chip to the section of its category. It stands nowhere until `updateButtonPosition`.
    DraggableButton* addButton(const ChipInfo& info, int uid, int robotId);
    void removeButton(DraggableButton* chip);
    void updateButtonPosition(bool animated);
    [[nodiscard]] int getButtonIndexByPosition(engine::Vec2 point, ChipCategory category) const;
    [[nodiscard]] engine::Vec2 getCommandButtonPosition() const { return commands_.addButton->position(); }
    /// From the chip's left edge, or from the add button's when there is no chip, to the right edge of the add button
    /// of that category's section: in points from the line's left end, as they stand once in place.
    [[nodiscard]] std::pair<float, float> spanToAddButton(ChipCategory category, const DraggableButton* chip) const;
    /// Up to the right end of all that it shows.
    [[nodiscard]] float lineWidth() const { return layout().width; }
    /// As much of that as a snapshot needs: whole points, and no more than the screen can show.
    [[nodiscard]] float pictureWidth() const;

    // Looks.

    [[nodiscard]] bool isSelected() const { return isSelected_; }
    void setIsSelected(bool selected);
    /// Shows the delete and duplicate buttons, and a dark picture in place of the chips.
    void setLineOperationMode(bool on);

    // Dragging. Points are in the world.

    void setHandlePressed(bool pressed);
    /// The dragged chip is over this line, which keeps a slot free for it if it may have it.
    void chipMovedOver(DraggableButton& chip, engine::Vec2 point);
    void chipLeft(const DraggableButton& chip);
    /// The drag is over. A line that holds a slot for the chip fills it, from `point`.
    void chipDropped(DraggableButton& chip, engine::Vec2 point);
    /// The drag was called off. Every line gives up its free slot; the chip's own line takes it back at `place`.
    void chipReturned(DraggableButton& chip, int place);
    /// A chip's number in its section of its line, from 0.
    [[nodiscard]] static int placeOf(const DraggableButton& chip);

    // The live view.

    [[nodiscard]] bool isDebugMode() const { return isDebugMode_; }
    void setIsDebugMode(bool on);
    /// Forgets the chips' results; `full` also takes every mark off.
    void clearDebugInfo(bool full);
    /// Lets the line blink, as one whose command holds, or dims it.
    void setHighlight(bool on);

private:
    /// The label and the add button are null in a section that the line lacks.
    struct Section {
        Chips chips;
        engine::Node* label = nullptr;
        engine::Widget* addButton = nullptr;
        engine::Vec2 labelHome;
        engine::Vec2 addButtonHome;
    };

    void addHandle();
    void addSection(ChipCategory category, std::string_view name);
    Section& section(ChipCategory category);
    [[nodiscard]] LineLayout layout() const;
    void showSections(bool shown);
    void showBackground(bool shown);
    void updateLineBackgroundSize();
    void dimLabels(bool dim);
    [[nodiscard]] bool accepts(const DraggableButton& chip) const;

    void onAddClick(ChipCategory category);
    void onHandleClick();
    void onDeleteClick();
    void onDuplicateClick();
    [[nodiscard]] bool isEditable() const;

    Section conditions_;
    Section commands_;
    engine::Sprite* handle_ = nullptr;
    engine::Label* number_ = nullptr;
    engine::Node* background_ = nullptr;
    engine::Node* operations_ = nullptr;
    /// Hidden, in the slot where the dragged chip would land. On the chip's own line it is the chip itself.
    DraggableButton* dragPlaceholder_ = nullptr;
    int lineIndex_ = 0;
    int indent_ = 0;
    bool isHovered_ = false;
    bool isSelected_ = false;
    bool isDebugMode_ = false;
};

} // namespace vq
