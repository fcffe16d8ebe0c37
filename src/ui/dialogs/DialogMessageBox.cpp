#include "ui/dialogs/DialogMessageBox.h"

#include "engine/widget/ScrollView.h"

using namespace engine;

namespace vq {
namespace {

constexpr float SIDE_MARGIN = 15;
constexpr float END_MARGIN = 10;
constexpr float MIN_VIEW_HEIGHT = 72;

} // namespace

bool DialogMessageBox::init(MessageBoxType type, std::string_view text, TextId okTextId) {
    loadFrame("common/SceneMessageBox.csb");
    setUpMessage(text);
    setUpButtons(type, okTextId);
    addStripe();
    return true;
}

void DialogMessageBox::onEnter() {
    Dialog::onEnter();
    setPosition(parent()->toLocal({}));
}

void DialogMessageBox::onBackKey() {
    if (confirms_)
        close(callbackCancel);
}

void DialogMessageBox::setUpButtons(MessageBoxType type, TextId okTextId) {
    confirms_ = type == MESSAGE_BOX_CONFIRM;
    const TextId okTitle = !confirms_ ? TextId::GOT_IT : okTextId > TextId{0} ? okTextId : TextId::OK;
    Button* ok = bindButton("button_ok", textOf(okTitle), [this] { close(callbackOK); });
    Button* cancel = bindButton("button_cancel", textOf(TextId::CANCEL), [this] { close(callbackCancel); });
    if (confirms_) {
        ok->loadTextures("common/flat_button_red_up.png", "common/flat_button_red_hover.png",
                         "common/flat_button_red_down.png", {});
    } else {
        ok->setPositionX(mainPanel()->contentSize().width / 2);
        cancel->setVisible(false);
    }
}

void DialogMessageBox::setUpMessage(std::string_view text) {
    auto* view = widget<ScrollView>("scrollview_info");
    Text* message = setText("text_message", text);
    message->setContentSize({view->contentSize().width - 2 * SIDE_MARGIN, 0});
    const Size needed = message->contentSize() + Size{2 * END_MARGIN, 2 * END_MARGIN};

    // The layout gives the tallest box; a longer message scrolls.
    const float spare = view->contentSize().height - std::max(needed.height, MIN_VIEW_HEIGHT);
    resizePanel(mainPanel()->contentSize() - Size{0, std::max(0.0f, std::floor(spare / 2) * 2)});
    centerPanel();

    view->setInnerSize(needed);
    message->setAnchor({0, 1});
    message->setPosition({SIDE_MARGIN, view->innerSize().height - END_MARGIN});
}

} // namespace vq
