/*
 * Loads a layout, centres its main panel and handles the dialog's fade-in and removal. loadFrame
 * must come before the other helpers, since they look widgets up under root_ or work on
 * mainPanel_.
 */
#include "ui/dialogs/Dialog.h"

#include "core/sound/SoundManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/FrameDriver.h"
#include "ui/dialogs/DialogStripe.h"

using namespace engine;

namespace vq {

Dialog::Dialog() : Modal(this) {
    setCascadesOpacity(false);
}

void Dialog::setOpacity(std::uint8_t opacity) {
    Panel::setOpacity(opacity);
    for (Node* child : children())
        child->setOpacity(opacity);
}

void Dialog::loadFrame(std::string_view layoutFile) {
    root_ = loadLocalizedLayout(layoutFile);
    addChild(root_);
    mainPanel_ = widget<Panel>("Panel_Main");
    centerPanel();
}

Text* Dialog::setText(std::string_view name, std::string_view caption) const {
    Text* text = widget<Text>(name);
    setCaption(text, caption);
    return text;
}

Button* Dialog::bindButton(std::string_view name, std::string_view title, std::function<void()> handler) const {
    Button* button = widget<Button>(name);
    button->onClick(std::move(handler));
    // An empty title leaves the button with the one from the layout.
    if (!title.empty()) {
        setCaption(button, title);
        shrinkTitleToFit(button);
    }
    return button;
}

void Dialog::addStripe(float margin) {
    dialogTexture_ = DialogStripe::addTo(mainPanel_, margin);
}

void Dialog::resizePanel(Size size) {
    mainPanel_->setContentSize(size);
    mainPanel_->applyLayout();
    // Null until addStripe has run, so the panel can be resized before it has a stripe.
    if (dialogTexture_)
        dialogTexture_->fitPanel();
}

void Dialog::centerPanel() {
    const Size size = mainPanel_->contentSize();
    // The first term is the lower left corner of a centred panel, the second leads from there to
    // its anchor. On a screen 1000 wide, a panel of 400 anchored at 0.5 gets x = 300 + 200 = 500.
    mainPanel_->setPosition((visibleSize() - size).center() + size.at(mainPanel_->anchor()));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy outlives whatever the callback replaces.
void Dialog::close(std::function<void()> callback, SoundId sound) {
    playSound(sound);
    if (callback)
        callback();
    // Last, because removal may end the dialog's life.
    removeFromParent();
}

void Dialog::onEnter() {
    setOpacity(0);
    runAction(act::fadeIn(FADE_SECONDS));
}

} // namespace vq
