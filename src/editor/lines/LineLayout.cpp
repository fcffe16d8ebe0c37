/*
 * Computes where the label, chips and add button of each section stand by pushing a running x from
 * the handle's right edge through the conditions, if shown, and then the commands.
 */
#include "editor/lines/LineLayout.h"

#include "editor/lines/DraggableButton.h"

namespace vq {
namespace {

constexpr float LINE_SECTION_PADDING = 20;
/// The tip of a label lies over the first chip.
constexpr float LABEL_PADDING = -10;
constexpr float ADD_BUTTON_PADDING = 2;

/// Lays a section out from `x`, which it moves on to the section's right end.
LineLayout::Section placeSection(float& x, float labelWidth, int chipCount, float addWidth) {
    LineLayout::Section section{.labelX = x + labelWidth / 2, .chipCount = chipCount};
    section.chipsLeft = x + labelWidth + LABEL_PADDING;
    x = section.chipsLeft + float(chipCount) * DraggableButton::BUTTON_WIDTH;
    if (addWidth > 0) {
        section.addX = x + ADD_BUTTON_PADDING + addWidth / 2;
        x = section.addX + addWidth / 2;
    }
    return section;
}

} // namespace

float LineLayout::Section::chipX(int slot) const {
    return chipsLeft + (float(slot) + 0.5f) * DraggableButton::BUTTON_WIDTH;
}

int LineLayout::Section::slotAt(float x) const {
    // The result is capped at the last slot, so an x over the add button still gives the last
    // chip. Left of the chips it is 0 even in a section without any, so 0 alone does not prove
    // that there is a chip.
    return x < chipsLeft ? 0
                         : std::min(static_cast<int>((x - chipsLeft) / DraggableButton::BUTTON_WIDTH), chipCount - 1);
}

LineLayout LineLayout::of(const LineParts& parts, int conditionCount, int commandCount) {
    LineLayout layout;
    float x = parts.handle;
    if (parts.conditionLabel > 0) {
        layout.conditions = placeSection(x, parts.conditionLabel, conditionCount, parts.addCondition);
        x += LINE_SECTION_PADDING;
    }
    layout.commands = placeSection(x, parts.commandLabel, commandCount, parts.addCommand);
    // The label can reach further than x: a label of 60 from x = 0, without chips or add button,
    // ends at 60 while x stops at 50.
    layout.width = std::max(x, layout.commands.labelX + parts.commandLabel / 2);
    return layout;
}

} // namespace vq
