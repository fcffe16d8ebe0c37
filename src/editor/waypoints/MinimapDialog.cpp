/*
 * Common ground of the dialogs that work on a minimap: it builds the frame, the map and the
 * waypoint buttons, and runs the ways out. A derived init() must call loadMapFrame() first, since
 * it creates the minimap_ that fitPanelToMap() and addWaypointButtons() use. Taps on waypoints go
 * to onWaypointClick(); Done asks refusal() and ends in sendResult(), while the close button and
 * the backdrop end in onCancel(). onEnter() fades the chip settings dialog out, and resumeEditor()
 * brings it back.
 */
#include "editor/waypoints/MinimapDialog.h"

#include "battle/map/MapManager.h"
#include "battle/objects/Waypoint.h"
#include "battle/robots/BaseRobot.h"
#include "core/sound/SoundManager.h"
#include "editor/EditorHost.h"
#include "editor/settings/DialogChipSettings.h"
#include "editor/waypoints/DialogAnimGuide.h"
#include "editor/waypoints/Minimap.h"
#include "editor/window/AIWindow.h"
#include "engine/render/NineSliceSprite.h"
#include "ui/dialogs/DialogMessageBox.h"

using namespace engine;

namespace vq {
namespace {

constexpr float LETTER_SIZE = 24;

} // namespace

Button* MinimapDialog::waypointButton(int letter) const {
    const auto found = waypointButtons_.find(letter);
    return found == waypointButtons_.end() ? nullptr : found->second;
}

void MinimapDialog::loadMapFrame(std::string_view layoutFile, TextId title) {
    loadFrame(layoutFile);
    setText("text_title", textOf(title));
    dismissOnBackdrop(*widget("Panel_Background"), [this] { onCancelClick(); });
    bindButton("button_close", {}, [this] { onCancelClick(); });
    bindButton("button_done", textOf(TextId::DONE), [this] { onDoneClick(); });

    minimap_ = Minimap::create(MAP_SIZE);
    if (const BaseRobot* robot = robotOnShow())
        minimap_->highlightObject(robot->objectId);
    mainPanel()->addChild(minimap_);
}

void MinimapDialog::fitPanelToMap(float spaceBelow, float minHeight) {
    const Size panel = mainPanel()->contentSize();
    // What lies above the map keeps its height and the rest is fitted to the map. With a panel of
    // 600, node_map at y 500, a map of 300 and 40 below, the new height is 100 + 300 + 40 = 440,
    // unless minHeight is larger.
    const float spaceAbove = panel.height - widget("node_map")->position().y;
    resizePanel({panel.width, std::max(minHeight, spaceAbove + minimap_->contentSize().height + spaceBelow)});
    centerPanel();
}

void MinimapDialog::addWaypointButtons() {
    // A map of another shape than its frame stands in the frame's middle.
    const Rect frame = widget("node_map")->boundingBox();
    minimap_->setPosition(frame.center() - minimap_->contentSize().center());
    minimap_->clipTo(frame);

    for (const Waypoint* waypoint : MapManager::_instance->visibleWaypoints()) {
        const auto letter = static_cast<char>(waypoint->letter);
        Button* button = Button::create("common/button_wp_up.png", "common/button_wp_down.png");
        button->setTitleFontName(LETTER_FONT);
        button->setTitleFontSize(LETTER_SIZE);
        button->setTitleText(std::string(1, letter));
        button->image(BUTTON_NORMAL)->setCascadesOpacity(true);
        // A second tap takes a route's last letter back, so a double press would pick nothing.
        button->setIgnoresSecondPress(true);
        // The button is a child of the panel, not of the minimap, so the minimap's own position
        // has to be added.
        button->setPosition(minimap_->position() + minimap_->placeOf(waypoint->position()));
        button->onClick([this, letter] {
            playSound(SOUND_UI_MESSAGE_2);
            onWaypointClick(letter);
        });
        mainPanel()->addChild(button, Z_OVER_MAP);
        waypointButtons_[waypoint->letter] = button;
    }
}

void MinimapDialog::markWaypoints(std::string_view letters) const {
    for (const auto& [letter, button] : waypointButtons_) {
        const bool marked = letters.find(static_cast<char>(letter)) != std::string_view::npos;
        button->setTitleColor(marked ? colors::BLACK : colors::WHITE);
        // Old glows go first, so repeated calls do not pile them up and a letter no longer in the
        // path loses its glow.
        button->image(BUTTON_NORMAL)->removeAllChildren();
        if (!marked)
            continue;
        Sprite* glow = Sprite::create("common/button_wp_glow.png");
        glow->setPosition(button->contentSize().center());
        button->image(BUTTON_NORMAL)->addChild(glow);
    }
}

void MinimapDialog::offerGuide(TutorialTask task) {
    if (editorHost::isTaskOpen(task))
        addChild(DialogAnimGuide::create(task));
}

BaseRobot* MinimapDialog::robotOnShow() {
    // Null without an AI window, so callers have to check the result.
    return AIWindow::_instance ? AIWindow::_instance->robot() : nullptr;
}

void MinimapDialog::onEnter() {
    Dialog::onEnter();
    if (DialogChipSettings::_instance)
        DialogChipSettings::_instance->fadeOut();
}

void MinimapDialog::onDoneClick() {
    // A refusal shows its reason and leaves the dialog open, with nothing sent.
    if (const auto text = refusal()) {
        playSound(SOUND_BUTTON_3);
        addChild(DialogMessageBox::create(MESSAGE_BOX_NOTICE, *text));
        return;
    }
    close([this] {
        resumeEditor();
        sendResult();
    });
}

void MinimapDialog::onCancelClick() {
    close([this] {
        // Derived dialogs undo their changes here, before the editor fades in again.
        onCancel();
        resumeEditor();
    });
}

void MinimapDialog::resumeEditor() {
    if (DialogChipSettings* editor = DialogChipSettings::_instance) {
        editor->fadeIn();
        editor->inputEnabled = true;
    }
}

} // namespace vq
