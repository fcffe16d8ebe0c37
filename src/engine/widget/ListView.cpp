/*
 * Stacks its button children from the top and sizes the scrolled area to them. Stacking is
 * repeated in every update, so changed items need not tell the list.
 */
#include "engine/widget/ListView.h"

namespace engine {

std::vector<Button*> ListView::items() const {
    std::vector<Button*> buttons;
    for (Node* child : children())
        if (auto* button = dynamic_cast<Button*>(child))
            buttons.push_back(button);
    return buttons;
}

Button* ListView::item(int index) const {
    const std::vector<Button*> all = items();
    return index >= 0 && index < std::ssize(all) ? all[index] : nullptr;
}

Button* ListView::pushDefaultItem() {
    if (!model_)
        return nullptr;
    Button* added = model_->clone();
    addChild(added);
    return added;
}

void ListView::jumpToItem(int index) {
    // Brings the boxes up to date before one is measured.
    arrange();
    if (const Button* target = item(index)) {
        stopScrolling();
        // With an inner height of 300, an item centred at 200 and a view 100 high, this gives 300
        // - 200 - 50 = 50.
        setOffset(innerSize().height - target->boundingBox().center().y - contentSize().height / 2);
    }
}

void ListView::arrange() {
    const std::vector<Button*> all = items();
    // Offsets the spacing counted after the last item: three items of 20 with spacing 5 give -5 +
    // 3 * 25 = 70.
    float height = -spacing_;
    for (const Button* button : all)
        height += button->contentSize().height + spacing_;
    const Size view = contentSize();
    if (const Size needed{view.width, std::max(height, view.height)}; needed != innerSize())
        setInnerSize(needed);

    float top = innerSize().height;
    for (Button* button : all) {
        const Size size = button->contentSize();
        const Vec2 corner{(view.width - size.width) * alignment_, top - size.height};
        // The position is that of the anchor, not of the corner.
        button->setPosition(corner + size.at(button->anchor()));
        top = corner.y - spacing_;
    }
}

void ListView::update(float dt) {
    arrange();
    ScrollView::update(dt);
}

void ListView::onEnter() {
    ScrollView::onEnter();
    arrange();
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    arrange();
}

} // namespace engine
