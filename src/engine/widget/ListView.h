#pragma once

#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"

namespace engine {

/// A scrolling column of buttons: its children, stacked from the top in their order, whatever their sizes become.
class ListView : public ScrollView {
public:
    static ListView* create() { return make<ListView>(); }

    /// Points between neighbouring items.
    void setSpacing(float spacing) { spacing_ = spacing; }
    /// Where an item narrower than the list stands: from 0 (left, the default) to 1 (right).
    void setItemAlignment(float alignment) { alignment_ = alignment; }

    [[nodiscard]] std::vector<Button*> items() const;
    /// Null when there is no such item.
    [[nodiscard]] Button* item(int index) const;
    [[nodiscard]] int itemCount() const { return static_cast<int>(items().size()); }

    /// What `pushDefaultItem` copies, in the state it then has. It may be one of the items.
    void setItemModel(Button* model) { model_ = model; }
    /// Appends a clone of the model; null without one.
    Button* pushDefaultItem();

    /// Scrolls at once so that the item is as near the middle of the view as it can be.
    void jumpToItem(int index);
    /// Stacks the items now; otherwise that happens in the next step.
    void arrange();

    void update(float dt) override;

protected:
    void onEnter() override;
    void onSizeChanged() override;

private:
    RefPtr<Button> model_;
    float spacing_ = 0;
    float alignment_ = 0;
};

} // namespace engine
