/*
 * Builds a program line from a ProgramLine, keeps its chips in order and gives the value back
 * through content. The two chip vectors are the truth about order; layout computes places from
 * them, and updateButtonPosition must follow a change to them before it shows. During a drag
 * chipMovedOver keeps a hidden placeholder in the vectors, which chipDropped fills and chipLeft or
 * chipReturned gives up. The live view reuses the same widgets, with the add buttons hidden and
 * the background as a blinking highlight.
 */
#include "editor/lines/DraggableLine.h"

#include "core/sound/SoundManager.h"
#include "core/text/LangManager.h"
#include "editor/Offers.h"
#include "editor/lines/Dimming.h"
#include "editor/lines/LineOperations.h"
#include "editor/lines/Spring.h"
#include "editor/window/AIWindow.h"
#include "editor/window/LineList.h"
#include "engine/action/Actions.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/scene/FrameDriver.h"
#include "engine/text/Label.h"
#include "ui/buttons/PCButton.h"

using namespace engine;

namespace vq {
namespace {

constexpr float MIDDLE = DraggableLine::LINE_HEIGHT / 2;
constexpr float NUMBER_SIZE = 24;
constexpr Vec2 BACKGROUND_POSITION{1, 2};
constexpr Rect BACKGROUND_INSETS{10, 0, 10, 0};
constexpr float BLINK_SECONDS = 0.3f;
constexpr int BACKGROUND_Z = -1;
// Above the chips, whose own order in updateButtonPosition goes no higher than their count.
constexpr int LABEL_Z = 99999;

/// Both kinds of Chinese have label pictures of their own.
SpriteFrame* labelFrame(const std::string& name) {
    const LangManager& language = *LangManager::getInstance();
    // The lookup may find nothing, in which case the plain name serves, as it does for the other
    // languages.
    SpriteFrame* own = language.isChinese() ? frameCache().find(name + "_" + language.getLangName()) : nullptr;
    return own ? own : SpriteFrame::named(name);
}

std::vector<ProgramChip> valuesOf(const DraggableLine::Chips& chips) {
    std::vector<ProgramChip> values;
    for (const DraggableButton* chip : chips)
        values.push_back({chip->uid, chip->chipInfo});
    return values;
}

} // namespace

bool DraggableLine::init(const ProgramLine& content, int robotId) {
    // Undoes the centre anchor set by the base class, so the line's home is its lower left corner
    // and children count from there.
    setAnchor({});
    setContentSize({HANDLE_WIDTH, LINE_HEIGHT});
    onClick([this] { onHandleClick(); });

    frameCache().addSheet("editor_scene/line_res.plist");
    // The handle, number and background must exist before setIsDebugMode below, which uses them
    // unchecked.
    addHandle();
    if (!isBanned(MODULE_CONDITIONS) || !content.conditions.empty())
        addSection(ChipCategory::CHIP_CONDITION, "condition");
    // Unlike the conditions, this section is always there, so getCommandButtonPosition needs no
    // null check.
    addSection(ChipCategory::CHIP_COMMAND, "command");

    setIndent(content.indent);
    hasChildren = content.hasChildren;
    for (const auto* chips : {&content.conditions, &content.commands})
        for (const ProgramChip& chip : *chips)
            addButton(chip.info, chip.uid, robotId);
    // Also does the first layout, without animation, now that all chips are in. The chips still
    // have line number 0 until setLineIndex.
    setIsDebugMode(false);
    return true;
}

void DraggableLine::addHandle() {
    NineSliceSprite* background = NineSliceSprite::fromFrame("line_bg");
    background->setName("line_bg");
    background->setCapInsets(BACKGROUND_INSETS);
    background->setAnchor({});
    background->setPosition(BACKGROUND_POSITION);
    background->setVisible(false);
    addChild(background, BACKGROUND_Z);
    background_ = background;

    handle_ = Sprite::fromFrame("line_handle");
    handle_->setPosition(contentSize().center());
    addChild(handle_);

    number_ = Label::create("+", NUMBER_FONT, NUMBER_SIZE);
    number_->setName("line_number");
    addChild(number_);
}

// Filling in the label is what makes a section exist: the other methods take a null label to mean
// that the line lacks it. Label and add button are therefore made together.
void DraggableLine::addSection(ChipCategory category, std::string_view name) {
    Section& added = section(category);
    added.label = Sprite::create(labelFrame("label_" + std::string(name)));
    addChild(added.label, LABEL_Z);

    const std::string stem = "button_add" + std::string(name);
    added.addButton = PCButton::create(stem + "_up", stem + "_hover", stem + "_down", {}, {}, ImageSource::FRAME);
    added.addButton->setName(stem);
    added.addButton->onClick([this, category] { onAddClick(category); });
    added.addButton->setIgnoresSecondPress(true);
    addChild(added.addButton);
}

DraggableLine::Section& DraggableLine::section(ChipCategory category) {
    return category == ChipCategory::CHIP_CONDITION ? conditions_ : commands_;
}

ProgramLine DraggableLine::content() const {
    return {indent_, valuesOf(conditions_.chips), valuesOf(commands_.chips), hasChildren};
}

// Chips carry a copy of the number, and one left at 0 would refuse to open its settings.
void DraggableLine::setLineIndex(int number) {
    lineIndex_ = number;
    number_->setText(std::to_string(number));
    forEachChip([number](DraggableButton& chip) { chip.lineIndex = number; });
}

// Chips.

DraggableButton* DraggableLine::addButton(const ChipInfo& info, int uid, int robotId) {
    // The chip joins both the scene and its section's vector; the two must stay in step, as
    // placeOf finds the line by parent and the place by vector.
    DraggableButton* chip = DraggableButton::create(info.category);
    chip->setChipInfo(info);
    chip->lineIndex = lineIndex_;
    chip->uid = uid;
    chip->robotId = robotId;
    addChild(chip);
    section(info.category).chips.push_back(chip);
    return chip;
}

void DraggableLine::removeButton(DraggableButton* chip) {
    // Out of the vector first, so that the layout at the end closes the gap. The chip may not
    // outlive removeFromParent, so its members are used before that.
    std::erase(section(chip->chipInfo.category).chips, chip);
    if (dragPlaceholder_ == chip)
        dragPlaceholder_ = nullptr;
    chip->lineIndex = 0;
    chip->removeFromParent();
    updateButtonPosition(true);
}

// Worked out afresh on each call from the chips and the mode, so there is no stored layout to go
// out of date. Missing widgets count as zero width. In the live view the handle takes 37.5 points
// instead of 75 and the add buttons take none.
LineLayout DraggableLine::layout() const {
    const auto widthOf = [](const Node* node) { return node ? node->contentSize().width : 0; };
    const LineParts parts{.handle = isDebugMode_ ? HANDLE_WIDTH / 2 : HANDLE_WIDTH,
                          .conditionLabel = widthOf(conditions_.label),
                          .addCondition = isDebugMode_ ? 0 : widthOf(conditions_.addButton),
                          .commandLabel = widthOf(commands_.label),
                          .addCommand = isDebugMode_ ? 0 : widthOf(commands_.addButton)};
    return LineLayout::of(parts, static_cast<int>(conditions_.chips.size()), static_cast<int>(commands_.chips.size()));
}

std::pair<float, float> DraggableLine::spanToAddButton(ChipCategory category, const DraggableButton* chip) const {
    const bool isCondition = category == ChipCategory::CHIP_CONDITION;
    const LineLayout places = layout();
    const LineLayout::Section& section = isCondition ? places.conditions : places.commands;
    const engine::Node* addButton = isCondition ? conditions_.addButton : commands_.addButton;
    const float addWidth = addButton && !isDebugMode_ ? addButton->contentSize().width : 0;
    const float right = section.addX + addWidth / 2;
    // A chip of another line is treated like no chip. With addX 400 and a button 60 wide the right
    // edge is 430; the left is then 370, or 205.5 for a chip centred at 250. In the live view the
    // width is 0, so without a chip both edges meet.
    const float left = chip && chip->parent() == this
                           ? section.chipX(placeOf(*chip)) - DraggableButton::BUTTON_WIDTH / 2
                           : right - addWidth;
    return {left, right};
}

float DraggableLine::pictureWidth() const {
    return std::ceil(std::min(lineWidth(), visibleSize().width));
}

// Sends labels, add buttons and chips to the places that layout gives for the present vectors. A
// section without a label is skipped.
void DraggableLine::updateButtonPosition(bool animated) {
    const auto place = [animated](Section& section, const LineLayout::Section& places) {
        if (!section.label)
            return;
        settle(*section.label, section.labelHome, {places.labelX, MIDDLE}, animated);
        settle(*section.addButton, section.addButtonHome, {places.addX, MIDDLE}, animated);
        for (int slot = 0; slot < places.chipCount; ++slot) {
            section.chips[slot]->moveHome({places.chipX(slot), MIDDLE}, animated);
            // Chips further left lie on top: three chips get the depths 3, 2 and 1.
            section.chips[slot]->setZ(places.chipCount - slot);
        }
    };
    const LineLayout places = layout();
    place(conditions_, places.conditions);
    place(commands_, places.commands);
}

int DraggableLine::getButtonIndexByPosition(Vec2 point, ChipCategory category) const {
    const LineLayout places = layout();
    return (category == ChipCategory::CHIP_CONDITION ? places.conditions : places.commands).slotAt(point.x);
}

// Looks.

void DraggableLine::setIsSelected(bool selected) {
    isSelected_ = selected;
    // Selection and hovering share one background, which is why the drag methods put it back to
    // isSelected_ when a hover ends.
    showBackground(selected);
}

void DraggableLine::showBackground(bool shown) {
    background_->setVisible(shown);
    if (shown)
        updateLineBackgroundSize();
}

void DraggableLine::updateLineBackgroundSize() {
    // Measured from the home rather than the current position, so a line still springing gets its
    // final width. With 900 points inside the list and a home at x 75, 900 - 75 - 1 leaves 824.
    const float room = AIWindow::_instance->lineList().innerSize().width - homePosition().x - BACKGROUND_POSITION.x;
    background_->setContentSize({std::max(room, HANDLE_WIDTH), background_->contentSize().height});
}

void DraggableLine::showSections(bool shown) {
    for (Section* section : {&conditions_, &commands_}) {
        if (section->label) {
            section->label->setVisible(shown);
            // The add buttons stay hidden in the live view even when the rest is shown.
            section->addButton->setVisible(shown && !isDebugMode_);
        }
    }
    forEachChip([shown](DraggableButton& chip) { chip.setVisible(shown); });
}

void DraggableLine::setLineOperationMode(bool on) {
    // The overlay's existence is the mode itself, so there is no separate flag to keep in step.
    if (on == (operations_ != nullptr))
        return;
    if (on) {
        operations_ = make<LineOperations>(*this, LineOperations::Handlers{.remove = [this] { onDeleteClick(); },
                                                                           .duplicate = [this] { onDuplicateClick(); },
                                                                           .dismiss = [this] { onHandleClick(); }});
        addChild(operations_);
    } else {
        std::exchange(operations_, nullptr)->removeFromParent();
    }
    // The overlay stands in for the sections, so exactly one of the two is shown.
    showSections(!on);
}

// Dragging.

void DraggableLine::setHandlePressed(bool pressed) {
    handle_->setFrame(pressed ? "line_handle_down" : "line_handle");
}

// A condition needs a section to go to, which a line may lack. A command that is allowed once per
// line is refused if one with the same id is already here.
bool DraggableLine::accepts(const DraggableButton& chip) const {
    if (chip.chipInfo.isCondition())
        return conditions_.label != nullptr;
    return !isOncePerLine(chip.chipInfo) || std::ranges::none_of(commands_.chips, [&](const DraggableButton* own) {
        return own->chipInfo.id == chip.chipInfo.id;
    });
}

void DraggableLine::chipMovedOver(DraggableButton& chip, Vec2 point) {
    // The background is shown on the first call of a hover only; later calls just move the slot.
    if (!std::exchange(isHovered_, true))
        showBackground(true);

    if (chip.parent() == this) {
        // On its own line the dragged chip holds its slot itself, so moving it about makes no
        // copy.
        dragPlaceholder_ = &chip;
    } else if (!dragPlaceholder_) {
        if (!accepts(chip))
            return;
        dragPlaceholder_ = addButton(chip.chipInfo, -1, -1);
        dragPlaceholder_->setVisible(false);
    }

    const ChipCategory category = chip.chipInfo.category;
    // Asked while the placeholder still counts among the chips, so the slot is its place in the
    // final order. From A, P, B with slot 2, erasing P leaves A, B and inserting at 2 gives A, B,
    // P.
    const int slot = getButtonIndexByPosition(toLocal(point), category);
    Chips& chips = section(category).chips;
    std::erase(chips, dragPlaceholder_);
    chips.insert(chips.begin() + slot, dragPlaceholder_);
    updateButtonPosition(true);
}

void DraggableLine::chipLeft(const DraggableButton& chip) {
    // Lines that were not hovered have nothing to undo.
    if (!std::exchange(isHovered_, false))
        return;
    showBackground(isSelected_);
    if (dragPlaceholder_ && dragPlaceholder_ != &chip)
        removeButton(dragPlaceholder_);
}

void DraggableLine::chipDropped(DraggableButton& chip, Vec2 point) {
    isHovered_ = false;
    showBackground(isSelected_);
    // Taken out of the member at once: from here on it is an ordinary chip, which a later chipLeft
    // must not remove.
    DraggableButton* landed = std::exchange(dragPlaceholder_, nullptr);
    if (!landed)
        return;
    if (landed != &chip)
        chip.leavesLine = true;
    // Put under the finger before the layout below, which then glides it from there into its slot.
    landed->dropAt(toLocal(point));
    landed->setVisible(true);
    updateButtonPosition(true);
}

void DraggableLine::chipReturned(DraggableButton& chip, int place) {
    isHovered_ = false;
    showBackground(isSelected_);
    if (DraggableButton* placeholder = std::exchange(dragPlaceholder_, nullptr); placeholder && placeholder != &chip)
        removeButton(placeholder);
    if (chip.parent() != this)
        return;
    Chips& chips = section(chip.chipInfo.category).chips;
    std::erase(chips, &chip);
    // `place` counts without the chip, so it is erased first. If C was dragged to the front of A,
    // B, giving C, A, B, then place 2 restores A, B, C. The clamp keeps a place past the end at
    // the end.
    chips.insert(chips.begin() + std::clamp(place, 0, static_cast<int>(chips.size())), &chip);
    updateButtonPosition(true);
}

// Answers 0 for a chip that is on no line, so 0 alone does not prove that it is on one.
int DraggableLine::placeOf(const DraggableButton& chip) {
    const auto* line = dynamic_cast<const DraggableLine*>(chip.parent());
    if (!line)
        return 0;
    const Chips& chips =
        chip.chipInfo.category == ChipCategory::CHIP_CONDITION ? line->conditions_.chips : line->commands_.chips;
    return static_cast<int>(std::ranges::find(chips, &chip) - chips.begin());
}

void DraggableLine::showNumber(bool shown) {
    number_->setVisible(shown);
}

// The live view.

void DraggableLine::setIsDebugMode(bool on) {
    // Set first, since layout and showSections below both read it.
    isDebugMode_ = on;
    setLineOperationMode(false);
    // Needed even though leaving operation mode shows the sections too: that call returns early
    // when the mode was off, and the add buttons must still follow the new mode.
    showSections(true);
    if (on)
        setIsSelected(false);
    handle_->setVisible(!on);
    setHandlePressed(false);
    // The number is centred in the room the layout leaves the handle: x 18.75 in the live view,
    // 37.5 otherwise.
    number_->setPosition({on ? HANDLE_WIDTH / 4 : HANDLE_WIDTH / 2, MIDDLE});
    updateButtonPosition(false);

    // Nothing can be dragged while the battle runs, so a drag from anywhere scrolls.
    setPropagatesTouches(on);
    forEachChip([on](DraggableButton& chip) { chip.setPropagatesTouches(on); });
}

// Without `full` the blinking and the greys stay on screen while the stored results go.
void DraggableLine::clearDebugInfo(bool full) {
    forEachChip([full](DraggableButton& chip) { chip.clearDebugInfo(full); });
    if (full) {
        setHighlight(false);
        dimLabels(false);
    }
}

void DraggableLine::setHighlight(bool on) {
    dimLabels(!on);
    // The background's visibility serves as the highlight state, which works because entering the
    // live view deselects the line. A repeated call thus leaves the blinking in step.
    if (on == background_->isVisible())
        return;
    showBackground(on);
    background_->stopAllActions();
    // The stopped blink may have left it half faded, which would show the next time it is used.
    background_->setOpacity(255);
    // One blink takes 0.6 seconds, half of it fading out.
    if (on)
        background_->runAction(act::forever(act::sequence({act::fadeOut(BLINK_SECONDS), act::fadeIn(BLINK_SECONDS)})));
}

void DraggableLine::dimLabels(bool dim) {
    for (Node* label : std::initializer_list<Node*>{conditions_.label, commands_.label, number_})
        if (label)
            setDimmed(*label, dim);
}

// Clicks.

bool DraggableLine::isEditable() const {
    // Guards the handle, delete and duplicate clicks, which play their sound even when it refuses
    // them.
    return !isDebugMode_ && AIWindow::_instance->isReady();
}

void DraggableLine::onAddClick(ChipCategory category) {
    playSound(SOUND_BUTTON_1);
    // The event carries the button's place in the world, since its listener does not know the
    // line's own space.
    if (!isDebugMode_)
        EVENT_AIEDITOR_ADD_CHIP.send({lineIndex_, category, toWorld(section(category).addButton->position())});
}

void DraggableLine::onHandleClick() {
    playSound(SOUND_BUTTON_1);
    // Acts as a toggle, and so also serves as the overlay's dismiss handler.
    if (isEditable() && !isDragging() && !isBanned(MODULE_LINE_OPS))
        setLineOperationMode(!operations_);
}

void DraggableLine::onDeleteClick() {
    playSound(SOUND_BUTTON_3);
    if (!isEditable())
        return;
    // The overlay is closed before the window is given the line, which may not exist afterwards.
    setLineOperationMode(false);
    AIWindow::_instance->deleteLine(this);
}

void DraggableLine::onDuplicateClick() {
    playSound(SOUND_BUTTON_1);
    if (!isEditable())
        return;
    // Closed first, so the line is back to its normal look when the window copies it.
    setLineOperationMode(false);
    AIWindow::_instance->duplicateLine(this);
}

} // namespace vq
