#include "editor/waypoints/DialogWaypoint.h"

#include "battle/map/MapManager.h"
#include "battle/objects/Waypoint.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "core/sound/SoundManager.h"
#include "editor/Offers.h"
#include "editor/waypoints/Minimap.h"
#include "ui/buttons/FlatButtonBox.h"

using namespace engine;

namespace vq {
namespace {

enum PathEnd : int { END_STAND, END_LOOP };

constexpr int END_BOX_ID = 1;
constexpr Size END_ITEM_SIZE{80, 70};
/// Under the map, the height of the line that explains a blocked leg. It is kept when the line is hidden, so that
/// the dialog keeps its size and its buttons their places.
constexpr float NOTE_HEIGHT = 30;
constexpr float MIN_PANEL_HEIGHT = 520 + NOTE_HEIGHT;
constexpr float SPACE_BELOW_MAP = 20 + NOTE_HEIGHT;
/// The piece of a blocked leg that stands before the note, as its key.
constexpr float NOTE_KEY_LENGTH = 44;
constexpr float NOTE_KEY_GAP = 10;
constexpr float NOTE_SMALLEST_FONT = 12;
/// A way that is walked in both directions is drawn twice, each line this far to its own left.
constexpr float TWIN_OFFSET = 10;
/// Up to this level of the campaign, a free way to the first waypoint is drawn as a plain leg; later, in the start
/// line's own look. A blocked way is shown as blocked on every level: a robot walks a leg only while it sees its end.
constexpr int LAST_LEVEL_WITH_PLAIN_START = 10;

PathLine::Type lineType(bool isFree) {
    return isFree ? PathLine::NORMAL : PathLine::BLOCKED;
}

} // namespace

bool DialogWaypoint::init(std::string_view path) {
    loadMapFrame("scenes/SceneWaypoint.csb", TextId::TITLE_WAYPOINT_SETTINGS);
    pathLabel = widget<Text>("text_waypoints");
    guideLabel_ = setText("text_guide", textOf(TextId::MESSAGE_WAYPOINT_GUIDE));
    bindButton("button_reset", textOf(TextId::RESET), [this] { onResetClick(); });
    fitPanelToMap(SPACE_BELOW_MAP, MIN_PANEL_HEIGHT);
    addWaypointButtons();

    route_ = Route::parse(path);
    std::erase_if(route_.letters, [this](char letter) { return !waypointButton(letter); });
    addEndChoice();
    addBlockedLegNote();
    addStripe();
    updateData();
    offerGuide(TASK_WAYPOINT_MODE);
    return true;
}

void DialogWaypoint::addEndChoice() {
    const DataManager& data = *DataManager::getInstance();
    const auto item = [&](PathEnd end, TextId text, const char* icon) {
        return FlatButtonData{.id = end,
                              .colourStyle = FLAT_GREEN,
                              .selected = route_.loops == (end == END_LOOP),
                              .isNew = data.isWaypointEndOpNew(),
                              .text = textOf(text),
                              .iconImage = icon};
    };
    FlatButtonBox* box = FlatButtonBox::create({item(END_STAND, TextId::STAND, "list_icons/li_stand.png"),
                                                item(END_LOOP, TextId::LOOP, "editor_scene/icon_loop.png")},
                                               END_BOX_ID, 1, END_ITEM_SIZE);
    widget("node_type")->addChild(box);

    const bool offered = !isBanned(MODULE_WAYPOINT_END_OP);
    box->setVisible(offered);
    setText("text_type", textOf(TextId::WHEN_PATH_END))->setVisible(offered);

    endChoiceListener_ = EVENT_BUTTON_SELECTED.listen([this, box](const FlatButtonBox& sender) {
        if (&sender != box)
            return;
        route_.loops = box->selectedButton->id == END_LOOP;
        updateData();
    });
}

void DialogWaypoint::addBlockedLegNote() {
    blockedLegNote_ = setText("text_blocked_leg", textOf(TextId::MESSAGE_BLOCKED_LEG));
    // The key and the words stand together in the middle under the map, no wider than it.
    const float keyWidth = NOTE_KEY_LENGTH + NOTE_KEY_GAP;
    const Rect frame = widget("node_map")->boundingBox();
    const float height = blockedLegNote_->contentSize().height;
    blockedLegNote_->fitInto({frame.size.width - keyWidth, height}, NOTE_SMALLEST_FONT);
    blockedLegNote_->setPositionX(frame.center().x + keyWidth * blockedLegNote_->scaleX() / 2);

    PathLine* key = PathLine::create(0, NOTE_KEY_LENGTH, PathLine::BLOCKED);
    key->setPosition({-keyWidth, height / 2});
    blockedLegNote_->addChild(key);
}

void DialogWaypoint::onResetClick() {
    playSound(SOUND_BUTTON_1);
    route_.letters.clear();
    updateData();
}

void DialogWaypoint::onWaypointClick(char letter) {
    route_.toggle(letter);
    updateData();
}

std::optional<TextId> DialogWaypoint::refusal() const {
    return route_.letters.empty() ? std::optional(TextId::MESSAGE_SET_WAYPOINTS) : std::nullopt;
}

void DialogWaypoint::sendResult() {
    pathLabel->setText(route_.data());
    EVENT_SET_WAYPOINT.send(*this);
}

void DialogWaypoint::updateData() {
    pathLabel->setText(route_.letters);
    pathLabel->shrinkToWidth(MAP_SIZE.width - 2 * STRIPE_MARGIN);
    guideLabel_->setVisible(route_.letters.empty());
    markWaypoints(route_.letters);
    updateLegs();
    updateStartLine();
    blockedLegNote_->setVisible(showsBlockedLeg());
}

bool DialogWaypoint::showsBlockedLeg() const {
    const auto blocked = [](const PathLine* line) { return line && line->type() == PathLine::BLOCKED; };
    return blocked(startLine_) || std::ranges::any_of(pathLines_, [&](const auto& leg) { return blocked(leg.second); });
}

void DialogWaypoint::updateLegs() {
    // Lines that stay are kept, so that their flow does not jump.
    const std::set<Route::Leg> legs = route_.legs();
    std::erase_if(pathLines_, [&](const auto& entry) {
        const bool gone = !legs.contains(entry.first);
        if (gone)
            entry.second->removeFromParent();
        return gone;
    });

    for (const Route::Leg leg : legs) {
        const Vec2 from = waypointButton(leg.from)->position();
        PathLine*& line = pathLines_[leg];
        if (!line)
            line = addLine(from, waypointButton(leg.to)->position(),
                           lineType(MapManager::_instance->isWaypointsConnectable(leg.from, leg.to)));
        const float offset = legs.contains(leg.twin()) ? TWIN_OFFSET : 0;
        line->setPosition(from + Vec2::fromAngle(line->angle + PI / 2) * offset);
    }
}

void DialogWaypoint::updateStartLine() {
    if (route_.letters.empty()) {
        if (startLine_)
            std::exchange(startLine_, nullptr)->removeFromParent();
    } else if (const BaseRobot* robot = robotOnShow(); robot && !startLine_) {
        startLine_ = addLine(minimap()->position() + minimap()->placeOf(robot->position()),
                             waypointButton(route_.letters.front())->position(), startLineType(*robot));
    }
}

PathLine::Type DialogWaypoint::startLineType(const BaseRobot& robot) const {
    const MapManager& map = *MapManager::_instance;
    const Vec2 first = map.findWaypoint(route_.letters.front())->position();
    if (!map.isLineConnectable(map.tileCoordForPosition(robot.position()), map.tileCoordForPosition(first), true))
        return PathLine::BLOCKED;
    DataManager& data = *DataManager::getInstance();
    const LevelDataConfig* level = data.currentLevel();
    const bool plain = !data.playerLevelMode && level && level->number <= LAST_LEVEL_WITH_PLAIN_START;
    return plain ? PathLine::NORMAL : PathLine::START;
}

PathLine* DialogWaypoint::addLine(Vec2 from, Vec2 to, PathLine::Type type) {
    PathLine* line = PathLine::create((to - from).angle(), from.distance(to), type);
    line->setPosition(from);
    mainPanel()->addChild(line, Z_OVER_MAP);
    return line;
}

} // namespace vq
