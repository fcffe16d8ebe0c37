#include "editor/waypoints/DialogSingleWaypoint.h"

#include "core/text/LangManager.h"
#include "engine/widget/Text.h"

namespace vq {
namespace {

/// Above and below the Done button together, in points.
constexpr float BUTTON_MARGINS = 40;

} // namespace

bool DialogSingleWaypoint::init(std::string_view letter) {
    loadMapFrame("scenes/SceneSingleWaypoint.csb", TextId::TITLE_WAYPOINT_SETTINGS);
    // As the route dialog does: what to pick while nothing is, and then the letter picked.
    chosenLabel_ = widget<engine::Text>("text_waypoints");
    guideLabel_ = setText("text_guide", textOf(TextId::MESSAGE_SINGLE_WAYPOINT_GUIDE));
    fitPanelToMap(widget("button_done")->contentSize().height + BUTTON_MARGINS);
    addWaypointButtons();
    addStripe();
    if (!letter.empty() && waypointButton(letter.front()))
        onWaypointClick(letter.front());
    else
        onWaypointClick(0);
    return true;
}

void DialogSingleWaypoint::onWaypointClick(char letter) {
    chosenLetter = letter != 0 ? std::string(1, letter) : std::string();
    markWaypoints(chosenLetter);
    chosenLabel_->setText(chosenLetter);
    guideLabel_->setVisible(chosenLetter.empty());
}

std::optional<TextId> DialogSingleWaypoint::refusal() const {
    return chosenLetter.empty() ? std::optional(TextId::MESSAGE_SELECT_WAYPOINT) : std::nullopt;
}

void DialogSingleWaypoint::sendResult() {
    EVENT_SET_SINGLE_WAYPOINT.send(*this);
}

} // namespace vq
