#pragma once

#include "engine/base/Event.h"
#include "engine/widget/Panel.h"
#include "ui/buttons/FlatButton.h"

namespace vq {

/// A grid of choices of which one is selected. The rows hang down from the box's origin. Each column is as wide as
/// its widest item selected, with its edit button out, so that a choice never moves or resizes the others.
class FlatButtonBox : public engine::Panel {
public:
    /// Points between neighbouring items.
    static constexpr float PADDING = 4;

    static FlatButtonBox* create(const std::vector<FlatButtonData>& records, int boxId, int columns,
                                 engine::Size itemSize) {
        return engine::make<FlatButtonBox>(records, boxId, columns, itemSize);
    }
    bool init(const std::vector<FlatButtonData>& records, int boxId, int columns, engine::Size itemSize);

    /// Tells a listener which box spoke.
    int boxId = 0;
    /// Null until something is selected.
    FlatButton* selectedButton = nullptr;

    /// The first item with that id, and its edit button; null when there is none.
    [[nodiscard]] FlatButton* getButton(int id) const;
    [[nodiscard]] FlatButton* getEditButton(int id) const;

    void setTextSize(int size);
    void setTextFont(std::string_view font);
    void clearAllDataLabel();
    /// Lays the items out in as few rows as `width` allows, with as many items in each row as the last one lets, so
    /// that a row wraps only when it is full.
    void fillRows(float width);
    [[nodiscard]] int columns() const { return columns_; }
    /// How wide the rows are with that many columns.
    [[nodiscard]] float widthFor(int columns) const;

    /// Points at the selected item's edit button, until the next press in the box.
    void showGuideArrow();
    void hideGuideArrow();

    void update(float dt) override;

private:
    struct Item {
        FlatButton* button = nullptr;
        FlatButton* editButton = nullptr;
        float revealOffset = 0; ///< How far the edit button stands out to the right.
    };

    void addItem(const FlatButtonData& record);
    void fitHeight();
    /// Its width while selected, with its edit button out.
    [[nodiscard]] float slotWidth(const Item& item) const;
    [[nodiscard]] const Item* selectedItem() const;
    void slideEditButton(Item& item, float dt) const;
    void updateGlow();
    void onItemClick(FlatButton* chosen);
    void onEditClick() { reportPress(); }
    void reportPress();

    std::vector<Item> items_;
    int columns_ = 3;
    /// Where each column starts.
    std::vector<float> columnX_;
    engine::Size itemSize_;
    engine::NineSliceSprite* glow_ = nullptr;
    engine::Node* guideArrow_ = nullptr;
};

/// Sent after every press of an item (which is then the selected one) or of an edit button.
inline engine::Event<FlatButtonBox&> EVENT_BUTTON_SELECTED{"EVENT_BUTTON_SELECTED"};

} // namespace vq
