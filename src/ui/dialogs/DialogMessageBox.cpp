#include "ui/dialogs/DialogMessageBox.h"

#include "engine/scene/FrameDriver.h"
#include "engine/widget/ScrollView.h"

#include <algorithm>

using namespace engine;

namespace vq {
namespace {

constexpr float SIDE_MARGIN = 15;
constexpr float END_MARGIN = 10;
constexpr float MIN_VIEW_HEIGHT = 72;
constexpr float WIDENING_STEP = 40;
/// Between a box and the screen's edge, or a box beside something and that thing, its frame included.
constexpr float SIDE_GAP = 44;
constexpr float NARROWEST_BESIDE = 300;
constexpr Color4 BESIDE_BACKDROP{2, 7, 20, 96};

} // namespace

bool DialogMessageBox::init(MessageBoxType type, std::string_view text, TextId okTextId, std::optional<Rect> kept) {
    loadFrame("common/SceneMessageBox.csb");
    std::optional<std::pair<float, float>> side;
    if (kept) {
        // What it leaves in sight is only dimmed enough to show that its buttons wait.
        widget<Panel>("Panel_Background")->setBackgroundColor(BESIDE_BACKDROP);
        side = sideOf(*kept);
        resizePanel({side->second, visibleSize().height - 2 * SIDE_GAP});
    }
    setUpMessage(text);
    if (side) {
        Panel* panel = mainPanel();
        const float width = panel->contentSize().width;
        const float center = std::clamp(side->first, SIDE_GAP + width / 2, visibleSize().width - SIDE_GAP - width / 2);
        panel->setPositionX(center - width / 2 + width * panel->anchor().x);
    }
    setUpButtons(type, okTextId);
    addStripe();
    return true;
}

std::pair<float, float> DialogMessageBox::sideOf(Rect kept) const {
    const float left = kept.origin.x;
    const float right = visibleSize().width - (kept.origin.x + kept.size.width);
    const float room = std::max(left, right);
    const float width = std::clamp(room - 2 * SIDE_GAP, NARROWEST_BESIDE, mainPanel()->contentSize().width);
    // A screen too narrow for both keeps the box whole, over the edge of what it was to leave in sight.
    const float center = left >= right ? left / 2 : visibleSize().width - right / 2;
    return {std::clamp(center, SIDE_GAP + width / 2, visibleSize().width - SIDE_GAP - width / 2), width};
}

Rect DialogMessageBox::panelBounds() const {
    return mainPanel()->shownBounds().value_or(mainPanel()->boundingBox());
}

void DialogMessageBox::onEnter() {
    Dialog::onEnter();
    setPosition(parent()->toLocal({}));
}

void DialogMessageBox::onBackKey() {
    close(confirms_ ? callbackCancel : callbackOK);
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
    const auto neededAt = [&](float viewWidth) {
        message->setContentSize({viewWidth - 2 * SIDE_MARGIN, 0});
        return message->contentSize() + Size{2 * END_MARGIN, 2 * END_MARGIN};
    };

    // The box grows, taller first and then wider, up to the screen's edges, so that every message the game gives is
    // read whole; a box beside something covers it only for a message that needs the room. A longer one scrolls.
    const Size frame = mainPanel()->contentSize() - view->contentSize();
    const Size largest = visibleSize() - frame - Size{2 * SIDE_GAP, 2 * SIDE_GAP};
    float width = std::min(view->contentSize().width, largest.width);
    Size needed = neededAt(width);
    while (needed.height > largest.height && width < largest.width) {
        width = std::min(largest.width, width + WIDENING_STEP);
        needed = neededAt(width);
    }
    const float height = std::ceil(std::clamp(needed.height, MIN_VIEW_HEIGHT, largest.height) / 2) * 2;
    resizePanel(Size{width, height} + frame);
    centerPanel();

    view->setInnerSize(needed);
    message->setAnchor({0, 1});
    message->setPosition({SIDE_MARGIN, view->innerSize().height - END_MARGIN});
}

} // namespace vq
