/*
 * Fills a list from a map by reusing the layout's one item and copying it for the rest. A click
 * stores the key and closes the popup with a callback that sends the event, so listeners can read
 * selectedKey.
 */
#include "ui/dialogs/DialogItemSelection.h"

#include "engine/action/Actions.h"
#include "engine/widget/ListView.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogStripe.h"
#include "ui/dialogs/ListItems.h"

using namespace engine;

namespace vq {
namespace {

constexpr float STRIPE_MARGIN = 2;

} // namespace

bool DialogItemSelection::init(const void* context) {
    loadFrame("common/SceneItemSelection.csb", context);
    listView_ = requireNode<ListView>(container(), "ListView");
    listView_->setScrollBarEnabled(false);
    firstItem_ = requireNode<Button>(listView_, "item");
    setCaption(firstItem_, firstItem_->titleText());
    listView_->setItemModel(firstItem_);
    stripe_ = DialogStripe::addTo(container(), STRIPE_MARGIN);
    return true;
}

void DialogItemSelection::setPositionAndSize(Vec2 position, Size size) {
    setDialogPosition(position);
    container()->setContentSize(size);
    container()->applyLayout();
    stripe_->fitPanel();
}

void DialogItemSelection::setFontSize(float size) {
    // Reaches only the first item, so it has to be called before setItems makes the copies.
    firstItem_->setTitleFontSize(size);
}

void DialogItemSelection::setFontName(std::string_view font) {
    firstItem_->setTitleFontName(font);
}

void DialogItemSelection::setItems(const std::map<int, std::string>& items) {
    Button* item = nullptr;
    for (const auto& [key, text] : items) {
        // The first entry takes the existing item, later ones get copies. The map sorts by key, so
        // keys 3, 1 and 2 are listed as 1, 2, 3.
        item = item ? listView_->pushDefaultItem() : firstItem_;
        item->setTitleText(text);
        // Copies the key, as the handler runs long after the loop variable is gone.
        item->onClick([this, key = key] { onItemClick(key); });
    }
    dressAsLastItem(item ? item : firstItem_);
    listView_->arrange();
}

void DialogItemSelection::onEnter() {
    container()->setOpacity(0);
    container()->runAction(act::fadeIn(Dialog::FADE_SECONDS));
}

void DialogItemSelection::onItemClick(int key) {
    selectedKey = key;
    close([this] { EVENT_ITEM_SELECTED.send(*this); });
}

} // namespace vq
