/*
 * Lets the player set a chip's waypoint, operator and distance, and writes each change straight
 * into the caller's chip. The control listeners and onWaypointClick() change editedChip_ and then
 * call updateData(), which refreshes the expression, the marker and the highlighted area from it.
 * init() copies the chip before anything can change it, so that onCancel() can restore it whole.
 */
#include "editor/waypoints/DialogWaypointDistance.h"

#include "battle/map/MapManager.h"
#include "battle/objects/Waypoint.h"
#include "editor/lines/ChipFace.h"
#include "editor/settings/ChipBoxes.h"
#include "editor/waypoints/Minimap.h"
#include "ui/controls/FlatSlider.h"

using namespace engine;

namespace vq {
namespace {

constexpr float MARKER_SIZE = 30;
/// Tiles across a map that are taken for its border.
constexpr int BORDER_TILES = 4;

} // namespace

bool DialogWaypointDistance::init(ChipInfo* chip) {
    editedChip_ = chip;
    savedChip_ = *chip;

    loadMapFrame("scenes/SceneWaypointDistance.csb", chip->nameId);
    expressionLabel_ = widget<Text>("text_waypoints");
    setText("text_op", textOf(TextId::OPERATOR));
    setText("text_value", textOf(TextId::VALUE));
    addWaypointButtons();
    chosenMarker_ = Text::create({}, LETTER_FONT, MARKER_SIZE);
    chosenMarker_->setVisible(false);
    mainPanel()->addChild(chosenMarker_, Z_OVER_MAP);

    addControls();
    addStripe();
    updateData();
    offerGuide(TASK_WAYPOINT_DISTANCE);
    return true;
}

int DialogWaypointDistance::maxDistance(int mapWidth, int mapHeight) {
    // Half the longer side without its border, rounded up: 21 by 14 tiles give (21 - 4 + 1) / 2 =
    // 9. A longer side of 4 gives 0, which would leave the slider no range, so the result is at
    // least 1.
    return std::max(1, (std::max(mapWidth, mapHeight) - BORDER_TILES + 1) / 2);
}

void DialogWaypointDistance::onExit() {
    MinimapDialog::onExit();
    // The dialog lives to the end of the frame; its chip may not.
    connections_.clear();
}

void DialogWaypointDistance::addControls() {
    // The event is not tied to one box, so boxId picks out the operator column before the button's
    // id is taken as an operator.
    connections_.push_back(EVENT_BUTTON_SELECTED.listen([this](const FlatButtonBox& box) {
        if (box.boxId == BOX_OP)
            editedChip_->op = ComparisonOp{box.selectedButton->id};
        updateData();
    }));
    connections_.push_back(EVENT_VALUE_CHANGED.listen([this](const ValueSlider& slider) {
        editedChip_->param = static_cast<int>(slider.value);
        updateData();
    }));
    widget("node_operator")->addChild(createOperatorColumn(*editedChip_));

    const MapManager& map = *MapManager::_instance;
    FlatSlider* slider = FlatSlider::create(0, maxDistance(map.mapWidth, map.mapHeight), SLIDER_STYLE_VERTICAL);
    slider->setValue(editedChip_->param);
    slider->setPosition({0, -slider->contentSize().height});
    widget("node_value")->addChild(slider);
}

void DialogWaypointDistance::updateData() {
    expressionLabel_->setText(ChipFace::of(*editedChip_).text);
    // Empty data gives an empty string, which matches no one-letter title: all the buttons stay
    // visible and the marker stays hidden, as init() left it.
    const std::string chosen = editedChip_->data.substr(0, 1);
    for (const auto& [letter, button] : waypointButtons()) {
        button->setVisible(button->titleText() != chosen);
        if (button->isVisible())
            continue;
        chosenMarker_->setVisible(true);
        chosenMarker_->setPosition(button->position());
        chosenMarker_->setText(chosen);
        minimap()->highlightArea(MapManager::_instance->findWaypoint(letter)->position(), editedChip_->param);
    }
}

void DialogWaypointDistance::onWaypointClick(char letter) {
    // Assigning a char replaces the whole string, so the chip holds exactly one letter after a
    // tap.
    editedChip_->data = letter;
    updateData();
}

std::optional<TextId> DialogWaypointDistance::refusal() const {
    return editedChip_->data.empty() ? std::optional(TextId::MESSAGE_SELECT_WAYPOINT) : std::nullopt;
}

void DialogWaypointDistance::sendResult() {
    EVENT_SET_WAYPOINT_DISTANCE.send(*this);
}

void DialogWaypointDistance::onCancel() {
    *editedChip_ = savedChip_;
}

} // namespace vq
