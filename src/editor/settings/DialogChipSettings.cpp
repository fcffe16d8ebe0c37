/*
 * Edits one chip in place: choices in the boxes, switches, sliders and waypoint dialogs go
 * straight into the target chip, while a copy from the opening serves to undo them. `setTarget`
 * must be called before the dialog enters the scene, because `onEnter` reads the chip. Done,
 * cancel and delete each mark the dialog as closing, settle the chip's fate and send the hide
 * event. `hideDialog` then fades out and ends in `removeSelf`, after which the same dialog can be
 * given another chip.
 */
#include "editor/settings/DialogChipSettings.h"

#include "core/DataManager.h"
#include "core/sound/SoundManager.h"
#include "editor/EditorHost.h"
#include "editor/lines/DraggableButton.h"
#include "editor/settings/ChipBoxes.h"
#include "editor/settings/RulePreview.h"
#include "editor/waypoints/DialogSingleWaypoint.h"
#include "editor/waypoints/DialogWaypoint.h"
#include "editor/waypoints/DialogWaypointDistance.h"
#include "editor/window/AIWindow.h"
#include "effects/GuideArrow.h"
#include "engine/action/Actions.h"
#include "engine/input/InputDispatcher.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widget/ImageView.h"
#include "ui/controls/FlatSlider.h"
#include "ui/controls/FlatSwitch.h"
#include "ui/dialogs/DialogMessageBox.h"

#include <utility>

using namespace engine;

namespace vq {
namespace {

/// The height of all but the parameter panel.
constexpr float FRAME_HEIGHT = 380;
/// The least room that a widened dialog leaves on either side.
constexpr float SCREEN_MARGIN = 20;
constexpr float DESCRIPTION_WIDTH = 290;
constexpr float DIAGRAM_SCALE = 0.5f;

/// The tutorial task that confirming this very chip fulfils.
TutorialTask taskOf(const ChipInfo& chip) {
    const std::pair<bool, TutorialTask> tasks[] = {
        {chip.is(MoveMode::WAYPOINT), TASK_WAYPOINT_MODE},
        {chip.is(MoveMode::PATHFINDING), TASK_PATHFINDING},
        {chip.is(CommandId::SET_ATTACK_MODE) && chip.param >= numberOf(AttackMode::NORMAL_ATTACK), TASK_ATTACK_MODE},
        {chip.is(CommandId::SET_SIGNAL), TASK_SET_SIGNAL},
        {chip.is(CommandId::SET_ALERT_TIME), TASK_ALERT_TIME},
        {chip.is(ConditionId::CHECK_WAYPOINT_DISTANCE), TASK_WAYPOINT_DISTANCE},
        {chip.is(ConditionId::CHECK_HP), TASK_CHECK_HP},
    };
    // The first match wins, so one chip fulfils at most one of these tasks.
    for (const auto& [fulfilled, task] : tasks)
        if (fulfilled)
            return task;
    return TASK_NONE;
}

// One confirmation can record two tasks: a command in waypoint mode records TASK_ADD_COMMAND first
// and then TASK_WAYPOINT_MODE. Nothing is recorded in player level mode.
void advanceTutorial(const ChipInfo& confirmed) {
    DataManager& data = *DataManager::getInstance();
    if (data.playerLevelMode)
        return;
    if (confirmed.isCommand()) {
        editorHost::recordTask(TASK_ADD_COMMAND);
        if (const LevelDataConfig* level = data.currentLevel(); level && level->number == 1)
            editorHost::showPlayBar();
    }
    if (const TutorialTask task = taskOf(confirmed); task != TASK_NONE)
        editorHost::recordTask(task);
}

} // namespace

DialogChipSettings::DialogChipSettings() : LiveInstance(this) {}
DialogChipSettings::~DialogChipSettings() = default;

bool DialogChipSettings::init() {
    loadFrame("scenes/SceneChipSettings.csb");
    background_ = widget("Panel_Background");
    dismissOnBackdrop(*background_, [this] { onButtonCancelClick(); });
    bindButton("button_close", {}, [this] { onButtonCancelClick(); });
    bindButton("Button_Done", textOf(TextId::DONE), [this] { onButtonDoneClick(); });
    bindButton("button_delete", textOf(TextId::DELETE), [this] { onButtonDeleteClick(); });
    setCaption(bindButton("button_waypoint_distance", {}, [this] { onButtonWaypointDistanceClick(); }), {});
    bindButton("button_waypoint_distance_edit", {}, [this] { onButtonWaypointDistanceClick(); });
    panels_.bind(layoutRoot());
    // Kept from the untouched layout, because `setupUI` resizes the panel at each opening and must
    // not start from an earlier, widened size.
    layoutWidth_ = mainPanel()->contentSize().width;

    title_ = setText("text_title", {});
    description_ = setText("text_description", {});
    description_->setContentSize({DESCRIPTION_WIDTH, 0});

    diagram_ = SkeletonNode::create("ui/diagram_anims");
    // The dialog is made with the scene, so its large picture goes to the driver in the black of the scene's fade.
    diagram_->loadPictureAhead();
    diagram_->setScale(DIAGRAM_SCALE);
    widget("node_diagram")->addChild(diagram_);
    rulePreview_ = RulePreview::create();
    diagram_->addChild(rulePreview_);

    addStripe();
    listen();
    return true;
}

template <class Sender>
void DialogChipSettings::whileEditing(Event<Sender>& event, void (DialogChipSettings::*handler)(Sender)) {
    // The listeners are connected once, in `init`, and so outlast a single opening. The handlers
    // use `chip()`, which has no target after `onExit`, hence the check at each event.
    connections_.push_back(event.listen([this, handler](Sender sender) {
        if (isEditing())
            (this->*handler)(sender);
    }));
}

void DialogChipSettings::listen() {
    whileEditing(EVENT_BUTTON_SELECTED, &DialogChipSettings::onButtonSelected);
    whileEditing(EVENT_SWITCH_SELECTED, &DialogChipSettings::onSwitchSelected);
    whileEditing(EVENT_VALUE_CHANGED, &DialogChipSettings::onValueChanged);
    whileEditing(EVENT_SET_WAYPOINT, &DialogChipSettings::onSetWaypoint);
    whileEditing(EVENT_SET_SINGLE_WAYPOINT, &DialogChipSettings::onSetSingleWaypoint);
    whileEditing(EVENT_SET_WAYPOINT_DISTANCE, &DialogChipSettings::onSetWaypointDistance);
}

// `isNew` decides what cancelling does: a new chip is taken off its line, an existing one gets its
// old values back.
void DialogChipSettings::setTarget(DraggableButton* chip, bool isNew) {
    targetChip_ = chip;
    isNewChip_ = isNew;
}

// This is the target's own data, not a copy, so whatever is written through it changes the chip at
// once. It may be called only between `setTarget` and `onExit`, which clears the target.
ChipInfo& DialogChipSettings::chip() const {
    return targetChip_->chipInfo;
}

void DialogChipSettings::hideDialog() {
    hideGuideArrow();
    stopAllActions();
    // Closed by the waypoint dialog, it comes back from under it first.
    runAction(closedByAnother_ ? act::sequence({act::fadeIn(FADE_SECONDS), act::delay(SEEN_CLOSE_SECONDS),
                                                act::fadeOut(SEEN_CLOSE_SECONDS), act::call([this] { removeSelf(); })})
                               : act::sequence({act::fadeOut(FADE_SECONDS), act::call([this] { removeSelf(); })}));
}

void DialogChipSettings::fadeIn() {
    // A fade still running the other way would go on changing the opacity, so it is stopped first.
    stopAllActions();
    runAction(act::fadeIn(FADE_SECONDS));
}

void DialogChipSettings::fadeOut() {
    stopAllActions();
    runAction(act::fadeOut(FADE_SECONDS));
}

// Hands the value on to the backdrop and the main panel, so that they fade along with the dialog.
void DialogChipSettings::setOpacity(std::uint8_t opacity) {
    Panel::setOpacity(opacity); // NOLINT(bugprone-parent-virtual-call)
    background_->setOpacity(opacity);
    mainPanel()->setOpacity(opacity);
}

void DialogChipSettings::showGuideArrow(Vec2 tip) {
    // At most one arrow is shown at a time; a second refusal replaces the first arrow.
    hideGuideArrow();
    guideArrow_ = createGuideArrow(tip, Pointing::DOWN);
    addChild(guideArrow_);
}

void DialogChipSettings::hideGuideArrow() {
    if (guideArrow_)
        std::exchange(guideArrow_, nullptr)->removeFromParent();
}

void DialogChipSettings::onEnter() {
    normalSpeed_.emplace();
    // The dialog is reused, so the mark left by the last closing has to go before input counts
    // again.
    closing_ = false;
    stopAllActions();
    Dialog::onEnter();

    chipChanged = isNewChip_;
    // Copied before `setupUI`, which may give a new chip another mode. That change then counts as
    // a difference, and Done refreshes the chip's label.
    savedChipInfo_ = chip();
    setupUI();
}

void DialogChipSettings::onExit() {
    Dialog::onExit();
    normalSpeed_.reset();
    targetChip_ = nullptr;
}

void DialogChipSettings::setupUI() {
    title_->setText(textOf(chip().nameId));
    widget("image_title_blue")->setVisible(chip().isCondition());
    widget("image_title_green")->setVisible(chip().isCommand());

    // On a screen 1000 wide with a layout of 600, the dialog may grow to 960: an overhang of 200
    // gives 800, one of 500 is cut to 960. On a screen too narrow for the margins it keeps the
    // layout's width.
    const float widest = visibleSize().width - 2 * SCREEN_MARGIN;
    const float height = FRAME_HEIGHT + panels_.show(chip(), std::max(0.0f, widest - layoutWidth_));
    const float width = std::max(layoutWidth_, std::min(widest, layoutWidth_ + panels_.overhang()));
    resizePanel({width, height});
    for (const char* band : {"image_title_blue", "image_title_green"}) {
        auto* image = dynamic_cast<ImageView*>(widget(band));
        if (!image)
            continue;
        image->setSliced();
        image->setContentSize({width, image->contentSize().height});
    }
    centerPanel();
    // The panels are placed last, once the main panel has its final size and position.
    panels_.place();

    // A map may ban the mode that a new chip starts with; the chip then takes the one that is shown as selected.
    if (isNewChip_ && chip().is(CommandId::SET_MOVE_MODE) && panels_.firstBox()->selectedButton)
        chip().param = panels_.firstBox()->selectedButton->id;
    explainChip();
}

void DialogChipSettings::explainChip() {
    // A mode with a description of its own shows that; otherwise the chip's general description
    // serves.
    description_->setText(textOf(DataManager::modeDescriptionId(chip()).value_or(chip().descId)));
    diagram_->resetToRestPose();
    const std::string animation = diagramSceneOf(chip());
    diagram_->setAnimation(animation, SkeletonNode::Play::LOOP);
    // The preview starts anew together with the diagram and is given the length of the animation
    // that now loops.
    rulePreview_->restart(chip(), diagram_->duration(animation));
}

void DialogChipSettings::onButtonSelected(FlatButtonBox& box) {
    // The boxes of a waypoint dialog are that dialog's business.
    if (!inputEnabled)
        return;
    // The box's id names the field to write. An operator's or parameter's id is stored as a
    // number, a data choice as text, so that switch item 1 becomes "1".
    const FlatButton& item = *box.selectedButton;
    const int paramBefore = chip().param;
    if (box.boxId == BOX_PARAM)
        chip().param = item.id;
    else if (box.boxId == BOX_OP)
        chip().op = ComparisonOp{item.id};
    else if (box.boxId == BOX_DATA)
        chip().data = std::to_string(item.id);

    // Waypoints belong to the mode they were set for. Going back to it within the same opening brings back the ones it
    // opened with, which its item still shows; no other item has any to show.
    if (chip().is(CommandId::SET_MOVE_MODE) && chip().param != paramBefore)
        chip().data = chip().param == savedChipInfo_.param ? savedChipInfo_.data : std::string{};
    // The first press only selects such a mode; one on the widened item asks for its waypoints.
    if (item.expandFinished && chip().is(MoveMode::WAYPOINT))
        openWaypointDialog(DialogWaypoint::create(chip().data));
    else if (item.expandFinished && chip().is(MoveMode::PATHFINDING))
        openWaypointDialog(DialogSingleWaypoint::create(chip().data));
    explainChip();
}

void DialogChipSettings::onSwitchSelected(const FlatSwitch& control) {
    chip().data = control.isOn ? "1" : "0";
}

void DialogChipSettings::onValueChanged(const ValueSlider& slider) {
    // The cast drops the fraction, so 3.9 is stored as 3. Only the preview's rule is updated,
    // which spares the diagram a restart at every movement of the slider.
    chip().param = static_cast<int>(slider.value);
    rulePreview_->setRule(chip());
}

void DialogChipSettings::onSetWaypoint(const DialogWaypoint& dialog) {
    chip().data = dialog.pathLabel->text();
    closeByWaypointDialog();
}

void DialogChipSettings::onSetSingleWaypoint(const DialogSingleWaypoint& dialog) {
    chip().data = dialog.chosenLetter;
    closeByWaypointDialog();
}

void DialogChipSettings::onSetWaypointDistance(const DialogWaypointDistance& /*dialog*/) {
    // Nothing is copied from the dialog, as it was created with a pointer to this chip; only the
    // shown expression has to be refreshed.
    panels_.showExpression(chip());
    closeByWaypointDialog();
}

void DialogChipSettings::closeByWaypointDialog() {
    // The mark is set before Done, so that it is already there when the hide event goes out and
    // `hideDialog` chooses its fade. Afterwards it takes the value of closing_: if Done was turned
    // down, the dialog stays open and a later close by hand must not count as closed by another.
    closedByAnother_ = true;
    onButtonDoneClick();
    closedByAnother_ = closing_;
}

void DialogChipSettings::openWaypointDialog(Dialog* dialog) {
    // While this is off, `onButtonSelected` ignores selections, which may come from boxes in the
    // dialog laid on top.
    inputEnabled = false;
    addChild(dialog);
}

void DialogChipSettings::onButtonWaypointDistanceClick() {
    if (!takesInput())
        return;
    playSound(SOUND_BUTTON_1);
    hideGuideArrow();
    openWaypointDialog(DialogWaypointDistance::create(&chip()));
}

// Returns true when a waypoint is needed but missing, after pointing an arrow at the place to set
// it and showing a notice. Chips with data, and those that need no waypoint, pass with false.
bool DialogChipSettings::refuseMissingWaypoint() {
    if (!chip().data.empty())
        return false;
    if (chip().is(MoveMode::WAYPOINT) || chip().is(MoveMode::PATHFINDING)) {
        panels_.firstBox()->showGuideArrow();
    } else if (chip().is(ConditionId::CHECK_WAYPOINT_DISTANCE)) {
        const Node* edit = widget("button_waypoint_distance_edit");
        // The middle of the button's top edge, taken through world space because the arrow is a
        // child of the dialog and not of the button.
        showGuideArrow(toLocal(edit->toWorld(edit->contentSize().at({0.5f, 1}))));
    } else {
        return false;
    }
    const TextId text = chip().is(MoveMode::WAYPOINT) ? TextId::MESSAGE_SET_WAYPOINTS : TextId::MESSAGE_SELECT_WAYPOINT;
    addChild(DialogMessageBox::create(MESSAGE_BOX_NOTICE, text));
    return true;
}

void DialogChipSettings::onButtonDoneClick() {
    // The input check comes first, so that a dialog which takes no input does not bring up the
    // notice either.
    if (!takesInput() || refuseMissingWaypoint())
        return;
    beginClosing();
    // An existing chip confirmed without a change leaves chipChanged false; for a new one
    // `onEnter` has already set it.
    if (chip() != savedChipInfo_) {
        chipChanged = true;
        targetChip_->updateLabel();
    }
    EVENT_HIDE_CHIP_SETTINGS_DIALOG.send();
    advanceTutorial(chip());
}

void DialogChipSettings::onButtonCancelClick() {
    if (!takesInput())
        return;
    beginClosing();
    // Edits went straight into the chip, so cancelling has to write the saved copy back.
    if (isNewChip_)
        removeChip();
    else
        targetChip_->setChipInfo(savedChipInfo_);
    EVENT_HIDE_CHIP_SETTINGS_DIALOG.send();
}

void DialogChipSettings::onButtonDeleteClick() {
    if (!takesInput())
        return;
    beginClosing();
    removeChip();
    EVENT_HIDE_CHIP_SETTINGS_DIALOG.send();
}

// Called once a button's action is certain to go through, and before the hide event is sent.
void DialogChipSettings::beginClosing() {
    closing_ = true;
    playSound(SOUND_BUTTON_3);
}

void DialogChipSettings::removeChip() {
    if (editorHost::isTaskOpen(TASK_ADD_COMMAND))
        editorHost::updateHelpLabel();
    // The same event that the palette sends when it is cancelled, so a chip given up in either
    // place leaves its line the same way.
    EVENT_AIEDITOR_CHIP_MOVED.send(targetChip_);
}

void DialogChipSettings::removeSelf() {
    stopAllActions();
    // Even seen to go, it went by another's doing: a press meant for its Done must not start the battle or close the
    // editor beneath.
    if (std::exchange(closedByAnother_, false))
        input().coverClosedByAnother(coveredArea());
    // Without clean-up, since the dialog will be entered again for the next chip. The window is
    // told only after the removal.
    removeFromParent(CleanUp::NO);
    if (AIWindow::_instance)
        AIWindow::_instance->finishedAnimation();
}

} // namespace vq
