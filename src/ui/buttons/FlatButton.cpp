/*
 * Builds one selectable item from its record and animates it between a narrow and an expanded
 * width. `init` creates the children and measures the expanded width once. After that
 * `setIsSelected` only flips the flag and fades the frame; `update`, stepped by the owning box,
 * notices the new flag, switches the labels and moves the width towards its target. Each new width
 * comes back through `onSizeChanged`, which keeps the frame fitted to the item.
 */
#include "ui/buttons/FlatButton.h"

#include "core/text/LangManager.h"
#include "engine/action/Actions.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

using namespace engine;

namespace vq {
namespace {

constexpr float TEXT_SIZE = 20;
constexpr std::size_t DATA_LABEL_LENGTH = 6;
constexpr Vec2 LINE_OFFSET{0, 13};
constexpr float FRAME_FADE_SECONDS = 0.1f;
constexpr float LABEL_FADE_SECONDS = 0.2f;
/// In item widths: the icon, and half as much again after the caption.
constexpr float EXPANDED_ROOM = 1.5f;
constexpr float BADGE_OVERHANG = 2;
constexpr int Z_FRAME = 1;
constexpr int Z_CONTENT = 2;
constexpr int Z_BADGE = 3;

std::string faceOf(FlatButtonStyle style, std::string_view state) {
    static constexpr std::string_view COLOURS[] = {"blue", "green", "cyan", "red", "white"};
    // A style outside the enum falls back to blue instead of reading past the table.
    const bool known = style >= FLAT_BLUE && style <= FLAT_WHITE;
    return fmt::format("common/flat_button_{}_{}.png", COLOURS[known ? style : FLAT_BLUE], state);
}

void fadeInFromNothing(Node* node, float seconds) {
    node->setOpacity(0);
    node->runAction(act::fadeIn(seconds));
}

} // namespace

bool FlatButton::init(const FlatButtonData& data, Size itemSize) {
    id = data.id;
    colourStyle = data.colourStyle;
    // An item that starts out selected is already at full width, so a press on it counts as a
    // repeated one.
    selected = expandFinished = data.selected;
    itemSize_ = itemSize;
    hasIcon_ = !data.iconImage.empty();

    // A white item borrows the green face for its pressed look.
    loadTextures(faceOf(colourStyle, "up"), {}, faceOf(colourStyle == FLAT_WHITE ? FLAT_GREEN : colourStyle, "down"),
                 {});
    setScale9Enabled(true);
    setAnchor({0, 1});

    selectionFrame_ = NineSliceSprite::create("common/flat_button_selected.png");
    selectionFrame_->setAnchor({});
    selectionFrame_->setVisible(selected);
    image(BUTTON_NORMAL)->addChild(selectionFrame_, Z_FRAME);

    if (hasIcon_) {
        Sprite* icon = Sprite::create(data.iconImage);
        icon->setPosition(itemSize.center());
        icon->setColor(COLOR_LABEL);
        addChild(icon, Z_CONTENT);
    }
    if (data.isNew) {
        Sprite* badge = Sprite::create("common/new_label_corner.png");
        badge->setAnchor({0, 1});
        badge->setPosition({-BADGE_OVERHANG, itemSize.height + BADGE_OVERHANG});
        addChild(badge, Z_BADGE);
    }
    // The order matters from here on: the labels must exist before they are measured, and the
    // measured width decides the starting size.
    addLabels(data);
    showLabels(selected, false);
    expandedWidth_ = measureExpandedWidth();
    setContentSize({selected ? expandedWidth_ : itemSize.width, itemSize.height});
    return true;
}

void FlatButton::setIsSelected(bool isSelected) {
    // Returning early leaves `expandFinished` as it was, so pressing the selected item again does
    // not look like a new choice.
    if (isSelected == selected)
        return;
    selected = isSelected;
    expandFinished = false;
    // A fade-out still running ends by hiding the frame, which would blank an item that was
    // quickly selected again.
    selectionFrame_->stopAllActions();
    if (selected) {
        selectionFrame_->setVisible(true);
        fadeInFromNothing(selectionFrame_, FRAME_FADE_SECONDS);
    } else {
        selectionFrame_->runAction(act::sequence({act::fadeOut(FRAME_FADE_SECONDS), act::hide()}));
    }
}

void FlatButton::clearDataLabel() {
    if (!dataLabel_)
        return;
    // Clears the member as well, so that `labels()` no longer hands out the removed label.
    std::exchange(dataLabel_, nullptr)->removeFromParent();
    // The caption stood 13 points higher to make room for the second line.
    if (caption_)
        caption_->setPositionY(itemSize_.height / 2);
}

void FlatButton::setTextSize(int size) {
    for (Label* label : labels())
        label->setFontSize(static_cast<float>(size));
}

void FlatButton::setTextFont(std::string_view font) {
    for (Label* label : labels())
        label->setFont(font);
}

void FlatButton::update(float dt) {
    if (labelsShown_ != selected)
        showLabels(selected, true);

    const float width = contentSize().width;
    const float target = selected ? expandedWidth_ : itemSize_.width;
    if (width != target) {
        // From 60 to 150 points wide, a frame of 1/60 second moves 15 points, and the slide takes
        // six frames. The clamp works in both directions and lands exactly on the target, which
        // the comparisons with `==` rely on.
        const float step = (expandedWidth_ - itemSize_.width) * dt / SLIDE_SECONDS;
        setContentSize({std::clamp(target, width - step, width + step), itemSize_.height});
    }
    // `width` was read before the step, so the flag is set one update after the full width is
    // reached.
    if (width == expandedWidth_)
        expandFinished = true;
}

void FlatButton::onSizeChanged() {
    Button::onSizeChanged();
    // Null until `init` has loaded the textures and made the frame.
    if (selectionFrame_)
        selectionFrame_->setContentSize(contentSize());
}

void FlatButton::addLabels(const FlatButtonData& data) {
    constexpr Vec2 LEFT_MIDDLE{0, 0.5f};
    // With an icon, the text starts at the right edge of the narrow item, so it lies in the part
    // that widening uncovers. Without one, it is placed from the centre.
    const Vec2 place = itemSize_.at({hasIcon_ ? 1 : 0.5f, 0.5f});
    const bool twoLines = !data.dataLabel.empty();
    if (!data.text.empty())
        caption_ = addLabel(data.text, hasIcon_ ? LEFT_MIDDLE : ANCHOR_CENTER, twoLines ? place + LINE_OFFSET : place);
    if (twoLines) {
        // "ABCDEFGH" becomes "ABCDEF...", while a text of exactly six stays whole.
        const bool cut = data.dataLabel.size() > DATA_LABEL_LENGTH;
        dataLabel_ = addLabel(data.dataLabel.substr(0, DATA_LABEL_LENGTH) + (cut ? "..." : ""), LEFT_MIDDLE,
                              place - LINE_OFFSET);
    }
}

Label* FlatButton::addLabel(std::string_view text, Vec2 anchor, Vec2 place) {
    Label* label = Label::create(text, fontOf(), TEXT_SIZE);
    label->setTextColor(COLOR_LABEL);
    label->setAnchor(anchor);
    label->setPosition(place);
    addChild(label, Z_CONTENT);
    return label;
}

std::vector<Label*> FlatButton::labels() const {
    std::vector<Label*> present{caption_, dataLabel_};
    std::erase(present, nullptr);
    return present;
}

float FlatButton::measureExpandedWidth() const {
    // A caption without an icon sits inside the narrow item and needs no extra room.
    const float widest = std::max(caption_ && hasIcon_ ? caption_->contentSize().width : 0,
                                  dataLabel_ ? dataLabel_->contentSize().width : 0);
    // An item 60 wide with a caption of 50 and a data label of 40 expands to 90 + 50 = 140. With
    // nothing to uncover, both widths are equal and the item never slides.
    return widest > 0 ? EXPANDED_ROOM * itemSize_.width + widest : itemSize_.width;
}

void FlatButton::showLabels(bool shown, bool fade) {
    labelsShown_ = shown;
    for (Label* label : labels()) {
        // Without an icon, the caption is all that tells the item from its neighbours.
        if (!shown && label == caption_ && !hasIcon_)
            continue;
        // Stops a fade left over from the last change, so that it cannot run against the new one.
        label->stopAllActions();
        label->setVisible(shown);
        if (shown && fade)
            fadeInFromNothing(label, LABEL_FADE_SECONDS);
    }
}

bool FlatButton::hitTest(Vec2 point) const {
    const Size size = contentSize();
    // An item narrowed from 140 to 60 still takes a press at x = 100. The box reserves the
    // expanded width in every column, so this area does not reach into the next one.
    return Rect({}, {std::max(size.width, expandedWidth_), size.height}).contains(toLocal(point));
}

} // namespace vq
