/*
 * Draws one chip of a program line and sorts the touches on it into taps and drops. The sprites
 * are built once in init; setChipInfo and updateLabel then redraw the face from chipInfo. In the
 * live view a result is first stored and then shown by updateDebugUI, which sets the marks and the
 * grey together. When a touch ends the base class goes first, so that a drop can set leavesLine
 * before leaveIfDropped reads it, and settings open only if the chip stays.
 */
#include "editor/lines/DraggableButton.h"

#include "core/sound/SoundManager.h"
#include "core/text/LangManager.h"
#include "editor/lines/ChipFace.h"
#include "editor/lines/Dimming.h"
#include "editor/settings/DialogChipSettings.h"
#include "editor/window/AIWindow.h"
#include "engine/action/Actions.h"
#include "engine/render/SpriteBatch.h"
#include "engine/text/Label.h"
#include "ui/Layouts.h"

using namespace engine;

namespace vq {
namespace {

/// Darker than the icons: thin strokes look paler, and a greyed chip halves them.
constexpr Color3 CONDITION_TEXT{0, 62, 164};
constexpr Color3 COMMAND_TEXT{0, 100, 60};
constexpr float FONT_SIZE = 18;
constexpr float CHINESE_FONT_SIZE = 20;
constexpr float MAX_TEXT_WIDTH = 76;

constexpr float LONE_ICON_SCALE = 0.7f;
constexpr float CAPTIONED_ICON_SCALE = 0.533333f;
// Fractions of the chip's size, used when both parts show: the icon sits two thirds of the way up,
// the caption a quarter.
constexpr Vec2 CAPTIONED_ICON_PLACE{0.5f, 0.667f};
constexpr Vec2 CAPTION_PLACE{0.5f, 0.25f};

constexpr float COMMAND_GRAY_SECONDS = 1;
/// A greyed chip: an opaque mid-grey face, plainly unlike the white of one that counted, under a near-black caption
/// that keeps better than 4.5:1 against it.
constexpr Color3 GRAY_FACE{150, 150, 150};
constexpr Color3 GRAY_CAPTION{64, 64, 64};

} // namespace

bool DraggableButton::init(ChipCategory category) {
    // Set before addText, which picks the caption's colour by the kind of chip.
    chipInfo.category = category;
    setName("chip");

    frameCache().addSheet("editor_scene/chip_res.plist");
    SpriteBatch* batch = SpriteBatch::create("editor_scene/chip_res.png");
    addChild(batch);
    frame_ = Sprite::fromFrame("button_chip");
    icon_ = Sprite::create();
    rightSign_ = Sprite::fromFrame("right_sign");
    wrongSign_ = Sprite::fromFrame("wrong_sign");
    rightSign_->setName("right_sign");
    wrongSign_->setName("wrong_sign");
    // The chip takes the frame's size first, because the centring below measures it.
    setContentSize(frame_->contentSize());
    for (Sprite* sprite : {frame_, icon_, rightSign_, wrongSign_}) {
        sprite->setPosition(contentSize().center());
        // Only the bare frame shows at first; updateLabel brings in the icon and updateDebugUI the
        // marks.
        sprite->setVisible(sprite == frame_);
        batch->addChild(sprite);
    }
    addText();
    return true;
}

void DraggableButton::addText() {
    text_ = LangManager::getInstance()->isChinese() ? Label::create("", fontOf(FONT_TEXT), CHINESE_FONT_SIZE)
                                                    : Label::create("", fontOf(FONT_CAPTION), FONT_SIZE);
    text_->setAlignment(TextAlign::CENTER);
    // Picked once, for the category given to init; updateLabel recolours the icon but not the
    // caption.
    text_->setTextColor(chipInfo.isCondition() ? CONDITION_TEXT : COMMAND_TEXT);
    addChild(text_);
}

void DraggableButton::setChipInfo(const ChipInfo& info) {
    chipInfo = info;
    updateLabel();
}

void DraggableButton::updateLabel() {
    const ChipFace face = ChipFace::of(chipInfo);
    const bool hasBoth = face.style == FACE_ICON_TEXT;

    icon_->setVisible(face.style != FACE_TEXT);
    if (icon_->isVisible()) {
        icon_->setFrame(face.icon);
        icon_->setColor(chipInfo.isCondition() ? COLOR_CONDITION : COLOR_COMMAND);
        icon_->setScale(hasBoth ? CAPTIONED_ICON_SCALE : LONE_ICON_SCALE);
        icon_->setPosition(contentSize().at(hasBoth ? CAPTIONED_ICON_PLACE : ANCHOR_CENTER));
    }

    text_->setVisible(face.style != FACE_ICON);
    text_->setText(face.text);
    text_->setPosition(contentSize().at(hasBoth ? CAPTION_PLACE : ANCHOR_CENTER));
    // Back to full size before fitting, so that the shrinking of a long text does not carry over
    // to a shorter one.
    text_->setScale(1);
    text_->fitInto({MAX_TEXT_WIDTH, 0}, READABLE_TEXT_SIZE);
}

// Without `full` only the stored result goes; what is on screen stays until updateDebugUI or a
// full clear.
void DraggableButton::clearDebugInfo(bool full) {
    debugResult_ = RESULT_NONE;
    if (full) {
        rightSign_->setVisible(false);
        wrongSign_->setVisible(false);
        setGray(false);
    }
}

void DraggableButton::updateDebugUI() {
    // A superseded chip gets the right sign and still turns grey, since only RESULT_PASSED keeps
    // the face white. With RESULT_NONE the chip is grey without a mark.
    rightSign_->setVisible(debugResult_ == RESULT_PASSED || debugResult_ == RESULT_SUPERSEDED);
    wrongSign_->setVisible(debugResult_ == RESULT_FAILED);
    setGray(debugResult_ != RESULT_PASSED);
}

void DraggableButton::setGray(bool gray) {
    // A repeated call with the same state ends here, so it does not restart a fade that is under
    // way.
    if (std::exchange(isGray_, gray) == gray)
        return;
    for (const auto& [part, grayTint] : {std::pair<Node*, Color3>{frame_, GRAY_FACE}, {text_, GRAY_CAPTION}}) {
        // A fade to grey may still be running and would go on tinting over the colour set below.
        part->stopAllActions();
        const Color3 tint = gray ? grayTint : colors::WHITE;
        // A command that ran for a single step would otherwise never be seen.
        if (gray && chipInfo.isCommand())
            part->runAction(act::tintTo(COMMAND_GRAY_SECONDS, tint));
        else
            part->setColor(tint);
    }
    setDimmed(*rightSign_, gray);
    setDimmed(*wrongSign_, gray);
}

void DraggableButton::onTouchMoved(const Touch& touch) {
    DraggableLayout::onTouchMoved(touch);
    // Once the finger has strayed TAP_DISTANCE the touch stays a drag, even if it comes back: 12
    // points out and 3 at the end is no tap.
    touchMoved_ = touchMoved_ || !isTap(touch);
}

void DraggableButton::onTouchEnded(const Touch& touch) {
    DraggableLayout::onTouchEnded(touch);
    // The flag is cleared whatever follows, ready for the next touch.
    const bool tapped = !std::exchange(touchMoved_, false) && isTap(touch);
    if (!leaveIfDropped() && tapped)
        openSettings();
}

void DraggableButton::onTouchCancelled(const Touch& touch) {
    DraggableLayout::onTouchCancelled(touch);
    touchMoved_ = false;
    leaveIfDropped();
}

// DraggableLine::chipDropped sets leavesLine when another chip has landed in this one's stead.
// After true the chip may be gone, so callers touch none of its members.
bool DraggableButton::leaveIfDropped() {
    if (!leavesLine || !AIWindow::_instance->isReady())
        return false;
    EVENT_AIEDITOR_CHIP_MOVED.send(this);
    return true;
}

void DraggableButton::openSettings() {
    if (lineIndex <= 0 || !AIWindow::_instance->isReady())
        return;
    DialogChipSettings::_instance->setTarget(this, false);
    EVENT_SHOW_CHIP_SETTINGS_DIALOG.send();
    playSound(SOUND_BUTTON_1);
}

} // namespace vq
