/*
 * Arranges items in a grid, row by row in the order of their records, and steps their animations
 * every frame. `init` creates the items, then `fitHeight` works out the column starts and the
 * box's size, which `update` needs to place the items, slide their edit buttons and fit the glow.
 * A click on an item moves the selection before the event goes out; a click on an edit button
 * sends the same event and leaves the selection alone.
 */
#include "ui/buttons/FlatButtonBox.h"

#include "core/sound/SoundManager.h"
#include "effects/GuideArrow.h"
#include "engine/render/NineSliceSprite.h"

#include <algorithm>

using namespace engine;

namespace vq {
namespace {

constexpr int Z_EDIT_BUTTON = 1;
constexpr int Z_ITEM = 2;
constexpr int Z_GLOW = 3;
constexpr int Z_ARROW = 10;
constexpr float GLOW_MARGIN = 22;
constexpr Rect GLOW_CAP_INSETS{30, 30, 4, 4};

} // namespace

bool FlatButtonBox::init(const std::vector<FlatButtonData>& records, int boxId, int columns, Size itemSize) {
    this->boxId = boxId;
    // At least one column, because the layout divides by this number.
    columns_ = std::max(columns, 1);
    itemSize_ = itemSize;
    for (const FlatButtonData& record : records)
        addItem(record);
    fitHeight();
    scheduleUpdate();
    return true;
}

float FlatButtonBox::slotWidth(const Item& item) const {
    // An item 60 wide that expands to 140 and has an edit button takes 200.
    return std::max(itemSize_.width, item.button->expandedWidth()) + (item.editButton ? itemSize_.width : 0);
}

float FlatButtonBox::widthFor(int columns) const {
    // Tries out a column count without touching the layout, which lets `fillRows` compare several.
    // Columns of 60, 140 and 60 give 260, plus two gaps of 4.
    std::vector<float> widths(static_cast<std::size_t>(std::max(columns, 1)), itemSize_.width);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        float& width = widths[i % widths.size()];
        width = std::max(width, slotWidth(items_[i]));
    }
    float total = 0;
    for (const float width : widths)
        total += width;
    return total + PADDING * static_cast<float>(widths.size() - 1);
}

void FlatButtonBox::fitHeight() {
    columnX_.assign(static_cast<std::size_t>(columns_), 0);
    for (std::size_t column = 1; column < columnX_.size(); ++column) {
        float width = itemSize_.width;
        // Visits the items of the column before: with three columns, the second one starts after
        // the widest of items 0, 3, 6 and so on.
        for (std::size_t i = column - 1; i < items_.size(); i += columnX_.size())
            width = std::max(width, slotWidth(items_[i]));
        columnX_[column] = columnX_[column - 1] + width + PADDING;
    }
    // Rounds up, so 7 items in 3 columns make 3 rows.
    const std::ptrdiff_t rowCount = (std::ssize(items_) + columns_ - 1) / columns_;
    const auto rows = static_cast<float>(rowCount);
    // The last row has no gap below it: 3 rows of 60 come to 188. Without items the sum is -4,
    // which is raised to 0.
    setContentSize({widthFor(columns_), std::max(0.0f, rows * (itemSize_.height + PADDING) - PADDING)});
    // A step of no time puts everything in its place without advancing a slide.
    update(0);
}

void FlatButtonBox::fillRows(float width) {
    // Counting an empty box as one item keeps the row count from being zero.
    const int count = std::max(1, static_cast<int>(items_.size()));
    // The most items a row takes, and then as many in each row as the last one lets.
    int best = 1;
    // With 7 items, 4, 5 or 6 to a row all need two rows, so each is evened out to 4 columns. The
    // loop goes on after a count that is too wide, since a higher one can be narrower: wide items
    // 0 and 3 share a column of three, but not of two. If nothing fits, one column remains.
    for (int fitting = 1; fitting <= count; ++fitting) {
        const int rows = (count + fitting - 1) / fitting;
        const int columns = (count + rows - 1) / rows;
        if (widthFor(columns) <= width)
            best = columns;
    }
    columns_ = best;
    fitHeight();
}

FlatButton* FlatButtonBox::getButton(int id) const {
    const auto found = std::ranges::find(items_, id, [](const Item& item) { return item.button->id; });
    return found == items_.end() ? nullptr : found->button;
}

FlatButton* FlatButtonBox::getEditButton(int id) const {
    // An edit button carries the id of its item, so both lookups take the same number.
    const auto found =
        std::ranges::find_if(items_, [id](const Item& item) { return item.editButton && item.editButton->id == id; });
    return found == items_.end() ? nullptr : found->editButton;
}

void FlatButtonBox::setTextSize(int size) {
    for (const Item& item : items_)
        item.button->setTextSize(size);
}

void FlatButtonBox::setTextFont(std::string_view font) {
    for (const Item& item : items_)
        item.button->setTextFont(font);
}

void FlatButtonBox::clearAllDataLabel() {
    for (const Item& item : items_)
        item.button->clearDataLabel();
}

void FlatButtonBox::showGuideArrow() {
    // Removes an earlier arrow first, so the box has one at most.
    hideGuideArrow();
    const Item* item = selectedItem();
    if (!item || !item->editButton)
        return;
    // The button is anchored at its top left corner, so half a width to the right is the middle of
    // its top edge.
    guideArrow_ = createGuideArrow(item->editButton->position() + Vec2{itemSize_.width / 2, 0}, Pointing::DOWN);
    addChild(guideArrow_, Z_ARROW);
}

void FlatButtonBox::hideGuideArrow() {
    if (guideArrow_)
        std::exchange(guideArrow_, nullptr)->removeFromParent();
}

void FlatButtonBox::update(float dt) {
    // There are no columns before the first `fitHeight`, and the remainder below would divide by
    // zero.
    if (columnX_.empty())
        return;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        const std::size_t column = i % columnX_.size();
        const std::size_t row = i / columnX_.size();
        // The item goes first: its edit button and the glow are placed by its new width and
        // position.
        item.button->update(dt);
        item.button->setPosition({columnX_[column], -static_cast<float>(row) * (itemSize_.height + PADDING)});
        if (item.editButton)
            slideEditButton(item, dt);
    }
    updateGlow();
}

void FlatButtonBox::addItem(const FlatButtonData& record) {
    Item& item = items_.emplace_back(Item{FlatButton::create(record, itemSize_)});
    // Captures the button, not `item`: the vector moves its items when it grows, which would leave
    // a reference to one dangling.
    item.button->onClick([this, button = item.button] { onItemClick(button); });
    addChild(item.button, Z_ITEM);
    if (record.selected)
        selectedButton = item.button;
    if (!record.hasEditButton)
        return;
    item.editButton = FlatButton::create(
        {.id = record.id, .colourStyle = FLAT_WHITE, .iconImage = "common/icon_edit_25.png"}, itemSize_);
    item.editButton->onClick([this] { onEditClick(); });
    // For a selected record, the edit button starts fully out instead of sliding.
    item.revealOffset = record.selected ? itemSize_.width : 0;
    addChild(item.editButton, Z_EDIT_BUTTON);
}

const FlatButtonBox::Item* FlatButtonBox::selectedItem() const {
    // Every item has a button, so a null `selectedButton` matches none.
    const auto found = std::ranges::find(items_, selectedButton, &Item::button);
    return found == items_.end() ? nullptr : &*found;
}

void FlatButtonBox::slideEditButton(Item& item, float dt) const {
    const float width = itemSize_.width;
    const float step = width * dt / FlatButton::SLIDE_SECONDS;
    item.revealOffset =
        std::clamp(item.button->selected ? width : 0, item.revealOffset - step, item.revealOffset + step);
    // Beside an item 140 wide at x = 0, a button 60 wide goes from x = 80, hidden behind the
    // item's right end, to x = 140, just outside it.
    item.editButton->setPosition(item.button->position() +
                                 Vec2{item.button->contentSize().width - width + item.revealOffset, 0});
    // It would shine through its item while the dialog fades.
    item.editButton->setVisible(item.revealOffset > 0);
}

void FlatButtonBox::updateGlow() {
    const Item* item = selectedItem();
    if (!item)
        return;
    // The glow is made once, in the colour of the item selected then, and afterwards only moved
    // and resized. Cyan, red and white items do not create one.
    if (!glow_) {
        const FlatButtonStyle style = item->button->colourStyle;
        if (style != FLAT_BLUE && style != FLAT_GREEN)
            return;
        glow_ = NineSliceSprite::create(style == FLAT_BLUE ? "common/button_glow_blue.png"
                                                           : "common/button_glow_green.png");
        glow_->setAnchor({0, 1});
        glow_->setCapInsets(GLOW_CAP_INSETS);
        addChild(glow_, Z_GLOW);
    }
    // An item of 140 by 60 with its edit button 60 out gets a glow of 244 by 104.
    glow_->setContentSize(item->button->contentSize() + Size{2 * GLOW_MARGIN + item->revealOffset, 2 * GLOW_MARGIN});
    glow_->setPosition(item->button->position() + Vec2{-GLOW_MARGIN, GLOW_MARGIN});
}

void FlatButtonBox::onItemClick(FlatButton* chosen) {
    for (const Item& item : items_)
        item.button->setIsSelected(item.button == chosen);
    // Set before the event goes out, so listeners find the new choice here. Its `expandFinished`
    // is still false unless it was already selected.
    selectedButton = chosen;
    reportPress();
}

void FlatButtonBox::reportPress() {
    playSound(SOUND_BUTTON_1);
    // Comes before the event, so an arrow that a listener shows in response stays.
    hideGuideArrow();
    EVENT_BUTTON_SELECTED.send(*this);
}

} // namespace vq
