#include "editor/waypoints/DialogSingleWaypoint.h"

namespace vq {
namespace {

/// Above and below the Done button together, in points.
constexpr float BUTTON_MARGINS = 40;

} // namespace

bool DialogSingleWaypoint::init(std::string_view letter) {
    loadMapFrame("scenes/SceneSingleWaypoint.csb", TextId::TITLE_WAYPOINT_SETTINGS);
    fitPanelToMap(widget("button_done")->contentSize().height + BUTTON_MARGINS);
    addWaypointButtons();
    addStripe();
    if (!letter.empty() && waypointButton(letter.front()))
        onWaypointClick(letter.front());
    return true;
}

void DialogSingleWaypoint::onWaypointClick(char letter) {
    chosenLetter = letter;
    markWaypoints(chosenLetter);
}

std::optional<TextId> DialogSingleWaypoint::refusal() const {
    return chosenLetter.empty() ? std::optional(TextId::MESSAGE_SELECT_WAYPOINT) : std::nullopt;
}

void DialogSingleWaypoint::sendResult() {
    EVENT_SET_SINGLE_WAYPOINT.send(*this);
}

} // namespace vq
