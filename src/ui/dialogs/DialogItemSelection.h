#pragma once

#include "engine/base/Event.h"
#include "ui/dialogs/Popup.h"

#include <map>

namespace engine {
class Button;
class ListView;
} // namespace engine

namespace vq {

class DialogStripe;

/// A drop-down list; a tap on an item reports its key and closes the list. The opener places it, may choose a font,
/// and then gives it its items.
class DialogItemSelection : public Popup {
public:
    static DialogItemSelection* create(const void* userContext) {
        return engine::make<DialogItemSelection>(userContext);
    }
    bool init(const void* context);

    int selectedKey = 0;

    /// `position` is the middle of the panel's lower edge.
    void setPositionAndSize(engine::Vec2 position, engine::Size size);
    void setFontSize(float size);
    void setFontName(std::string_view font);
    void setItems(const std::map<int, std::string>& items);

protected:
    void onEnter() override;

private:
    void onItemClick(int key);

    engine::ListView* listView_ = nullptr;
    /// The layout's one item, which the others copy.
    engine::Button* firstItem_ = nullptr;
    DialogStripe* stripe_ = nullptr;
};

inline engine::Event<const DialogItemSelection&> EVENT_ITEM_SELECTED{"EVENT_ITEM_SELECTED"};

} // namespace vq
