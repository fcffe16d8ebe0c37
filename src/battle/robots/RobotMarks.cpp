#include "battle/robots/RobotMarks.h"

#include "battle/map/MapManager.h"
#include "battle/objects/ObjectManager.h"
#include "battle/objects/Waypoint.h"
#include "battle/robots/BaseRobot.h"
#include "core/data/RobotIdentity.h"
#include "core/sound/SoundManager.h"
#include "engine/action/Actions.h"
#include "engine/render/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace engine;

namespace vq {

namespace {

constexpr int ARROW_Z = -1;
constexpr int BAR_Z = 1;
constexpr int ALERT_MARK_Z = 2;

constexpr int LEFT_ARROW_TAG = 5010;
constexpr int RIGHT_ARROW_TAG = 5011;
/// What the arrow picture shows, from its centre: to the tip, to the back and up or down.
constexpr float ARROW_TIP = 14;
constexpr float ARROW_BACK = 16;
constexpr float ARROW_HALF_HEIGHT = 17;
constexpr float QUARTER_CLOCKWISE = 90;
/// How much less of the arrows must be hidden for them to leave where they stand.
constexpr float CHANGE_OF_FRAMING = 0.75f;
/// The part of an arrow that a way to point from may meet beyond the best way and still be taken before it.
constexpr float HARDLY_MORE = 0.1f;
/// Between the tip of an arrow above or below the robot and the robot, on the screen.
constexpr float TIP_GAP = 2;

constexpr float BAR_GAP = 6;
/// From the bar's right end.
constexpr Vec2 ALERT_MARK_OFFSET{8, -10};
constexpr int ALERT_PULSES = 99999;
constexpr float ARROW_BOUNCE = 10;

} // namespace

RobotMarks::RobotMarks(Node& robot) : robot_(robot) {}

RobotMarks::~RobotMarks() {
    removeSightCircle();
    removeSelection();
}

void RobotMarks::build(int team) {
    hpBarBack_ = Sprite::create("battle_scene/battle_headbar_bg.png");
    robot_.addChild(hpBarBack_, BAR_Z);

    hpBar_ = ProgressBar::create("battle_scene/battle_headbar.png");
    hpBar_->setColor(team == TEAM_PLAYER ? colors::GREEN : colors::RED);
    hpBar_->setPercent(100);
    robot_.addChild(hpBar_, BAR_Z);

    alertMark_ = Sprite::create("imgs/alert_mark.png");
    alertMark_->setVisible(false);
    robot_.addChild(alertMark_, ALERT_MARK_Z);
}

void RobotMarks::fitAround(Size modelSize, float footDepth) {
    modelSize_ = modelSize;
    footDepth_ = footDepth;
    const Vec2 bar{0, modelSize.height + BAR_GAP};
    hpBar_->setPosition(bar);
    hpBarBack_->setPosition(bar);
    alertMark_->setPosition(bar + Vec2{hpBar_->contentSize().width / 2, 0} + ALERT_MARK_OFFSET);
}

void RobotMarks::addSightCircle(int team, float radius) {
    if (MapManager* map = MapManager::_instance)
        sightCircle_ = map->addRangeCircle(team, radius);
    follow();
}

void RobotMarks::follow() {
    if (sightCircle_)
        sightCircle_->setPosition(robot_.position());
    if (selection_)
        fitSelection();
}

void RobotMarks::removeSightCircle() {
    if (const RefPtr<Sprite> circle = std::move(sightCircle_))
        circle->removeFromParent();
}

void RobotMarks::setHpPercent(float percent) {
    hpBar_->setPercent(percent);
}

void RobotMarks::showAlertMark() {
    if (std::exchange(alertMarkShown_, true))
        return;
    alertMark_->stopAllActions();
    alertMark_->setScale(0);
    alertMark_->setVisible(true);
    Action* popUp = act::eased(act::scaleTo(0.6f, 1), ease::elasticOut(0.3f));
    Action* pulse = act::sequence({act::scaleTo(0.2f, 1.2f), act::scaleTo(0.2f, 1)});
    alertMark_->runAction(act::sequence({popUp, act::repeat(pulse, ALERT_PULSES)}));
    playSound(SOUND_ROBOT_ALERTED_2);
}

void RobotMarks::hideAlertMark() {
    if (!std::exchange(alertMarkShown_, false))
        return;
    alertMark_->stopAllActions();
    alertMark_->setScale(1);
    alertMark_->runAction(act::sequence({act::scaleTo(0.1f, 0), act::hide()}));
}

void RobotMarks::setSelected(bool selected) {
    removeSelection();
    if (!selected)
        return;
    framing_ = Framing::BESIDE;
    selection_ = Node::create();
    selection_->setName("selection_arrows");
    addSelectionArrow(-1);
    addSelectionArrow(1);
    const MapManager* map = MapManager::_instance;
    if (map && map->marksLayer && robot_.parent() == map->objectsLayer)
        map->marksLayer->addChild(selection_, ARROW_Z);
    else
        robot_.addChild(selection_, ARROW_Z);
    fitSelection();
}

void RobotMarks::addSelectionArrow(float side) {
    // The arrow bounces inside a holder that the fitting places, so that neither moves the other.
    Node* holder = Node::create();
    holder->setTag(side < 0 ? LEFT_ARROW_TAG : RIGHT_ARROW_TAG);
    Sprite* arrow = Sprite::create("imgs/selected.png");
    arrow->setFlippedX(side > 0);
    const Vec2 outward{side * ARROW_BOUNCE, 0};
    arrow->runAction(act::forever(act::sequence({act::moveBy(0.2f, outward), act::moveBy(0.2f, -outward)})));
    holder->addChild(arrow);
    selection_->addChild(holder);
}

void RobotMarks::fitSelection() {
    const bool onTheMap = selection_->parent() != &robot_;
    const Node* space = onTheMap ? selection_->parent() : &robot_;
    const float zoom = space->toWorld({1, 0}).x - space->toWorld({}).x;
    // Never smaller on the screen than the picture itself.
    const float scale = zoom > 0 ? std::max(1.0f, 1 / zoom) : 1;
    selection_->setPosition(onTheMap ? robot_.position() : Vec2{});
    selection_->setScale(scale);

    // Under the robots, an arrow is hidden where it meets one, and it would hide a waypoint or a building. Beside the
    // robot unless what stands there would meet more of the arrows than above and below. A framing is kept until the
    // other would meet clearly less, so that the pair does not turn to and fro as robots pass each other.
    const std::vector<Rect> marks = marksAround();
    const auto hidden = [&](Framing framing) {
        const auto places = arrowPlaces(framing, scale);
        return areaOverMarks(places[0], -1, marks) + areaOverMarks(places[1], 1, marks);
    };
    if (const float now = hidden(framing_); now > 0) {
        const Framing other = framing_ == Framing::BESIDE ? Framing::ABOVE_AND_BELOW : Framing::BESIDE;
        if (hidden(other) < now * CHANGE_OF_FRAMING)
            framing_ = other;
    }

    // An arrow that meets a neighbour while the other meets nothing would seem to point at the neighbour: the clear
    // one tells alone.
    const auto places = arrowPlaces(framing_, scale);
    const std::array<float, 2> met{areaOverMarks(places[0], -1, marks), areaOverMarks(places[1], 1, marks)};
    for (int index = 0; index < 2; ++index) {
        Node* holder = selection_->childByTag(index == 0 ? LEFT_ARROW_TAG : RIGHT_ARROW_TAG);
        holder->setPosition(places[index].position);
        holder->setRotation(places[index].rotation);
        holder->setVisible(met[index] == 0 || met[1 - index] > 0);
    }
}

std::array<RobotMarks::ArrowPlace, 2> RobotMarks::arrowPlaces(Framing framing, float scale) const {
    // The tips keep their distance from the robot in proportion to it.
    if (framing == Framing::BESIDE) {
        const float reach = (modelSize_.width - ARROW_TIP) / scale + ARROW_TIP;
        const float height = modelSize_.height / 3 / scale;
        return {ArrowPlace{{-reach, height}}, ArrowPlace{{reach, height}}};
    }
    // Turned a quarter clockwise, the left arrow points down at the bar and the right one up at the feet, each
    // bouncing away from the robot as they do beside it.
    const float top = extent().maxY() / scale + TIP_GAP + ARROW_TIP;
    const float bottom = -footDepth_ / scale - TIP_GAP - ARROW_TIP;
    return {ArrowPlace{{0, top}, QUARTER_CLOCKWISE}, ArrowPlace{{0, bottom}, QUARTER_CLOCKWISE}};
}

namespace {

float areaOver(const Rect& area, const std::vector<Rect>& marks) {
    float met = 0;
    for (const Rect& mark : marks) {
        const float width = std::min(area.maxX(), mark.maxX()) - std::max(area.minX(), mark.minX());
        const float height = std::min(area.maxY(), mark.maxY()) - std::max(area.minY(), mark.minY());
        if (width > 0 && height > 0)
            met += width * height;
    }
    return met;
}

} // namespace

float RobotMarks::areaOverMarks(const ArrowPlace& place, float side, const std::vector<Rect>& marks) const {
    // What the arrow covers as it bounces, in its holder: from its tip, which points at the robot, to its back once it
    // has bounced out. Then turned, scaled and placed as the holder is, on the pair's parent.
    const float tipX = -side * ARROW_TIP;
    const float backX = side * (ARROW_BACK + ARROW_BOUNCE);
    const float turn = place.rotation * std::numbers::pi_v<float> / 180;
    const Vec2 centre = selection_->position() + place.position * selection_->scaleX();
    const auto onTheParent = [&](Vec2 corner) {
        const Vec2 turned{corner.x * std::cos(turn) + corner.y * std::sin(turn),
                          -corner.x * std::sin(turn) + corner.y * std::cos(turn)};
        return Rect{centre + turned * selection_->scaleX(), Size{}};
    };
    Rect arrow = onTheParent({tipX, -ARROW_HALF_HEIGHT});
    for (const Vec2 corner :
         {Vec2{tipX, ARROW_HALF_HEIGHT}, Vec2{backX, -ARROW_HALF_HEIGHT}, Vec2{backX, ARROW_HALF_HEIGHT}})
        arrow = arrow.united(onTheParent(corner));
    return areaOver(arrow, marks);
}

std::vector<Rect> RobotMarks::marksAround() const {
    std::vector<Rect> marks;
    const ObjectManager* objects = ObjectManager::_instance;
    const Node* space = selection_->parent();
    if (!objects || !space)
        return marks;
    const auto onTheParent = [&](const Node& node, const Rect& area) {
        const Vec2 lowerLeft = space->toLocal(node.toWorld(area.origin));
        const Vec2 upperRight = space->toLocal(node.toWorld({area.maxX(), area.maxY()}));
        return Rect{lowerLeft, Size{upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y}};
    };
    for (const BaseRobot* other : objects->robots())
        if (other != &robot_ && !other->isDead && other->isVisible())
            marks.push_back(onTheParent(*other, other->marks.extent()));
    const MapManager* map = MapManager::_instance;
    const Size tile = map ? map->tileSizeInPoints : Size{BaseModel::USUAL_RADIUS * 2, BaseModel::USUAL_RADIUS * 2};
    const Rect tileAround{Vec2{-tile.width, -tile.height} / 2, tile};
    // A waypoint's letter takes half a tile.
    const Rect letterAround{Vec2{-tile.width, -tile.height} / 4, tile / 2};
    ObjectList buildings;
    objects->getBuilds(buildings);
    for (const BaseObject* building : buildings)
        if (building->isVisible())
            marks.push_back(onTheParent(*building, tileAround));
    if (map)
        for (const auto& [letter, waypoint] : map->waypoints)
            if (waypoint->isVisible())
                marks.push_back(onTheParent(*waypoint, letterAround));
    return marks;
}

Vec2 RobotMarks::clearWay(Size pointer) const {
    if (!selection_)
        return {0, 1};
    const std::vector<Rect> marks = marksAround();
    const Vec2 at = selection_->position();
    const Rect body = extent();
    const float across = pointer.width / 2;
    const float centreY = at.y + body.center().y;
    struct Way {
        Vec2 out;
        Rect area;
        bool marked = false;
        float met = 0;
    };
    std::array ways{
        Way{{0, 1}, {{at.x - across, at.y + body.maxY()}, {pointer.width, pointer.height}}},
        Way{{0, -1}, {{at.x - across, at.y + body.minY() - pointer.height}, {pointer.width, pointer.height}}},
        Way{{-1, 0}, {{at.x + body.minX() - pointer.height, centreY - across}, {pointer.height, pointer.width}}},
        Way{{1, 0}, {{at.x + body.maxX(), centreY - across}, {pointer.height, pointer.width}}}};
    // The arrows that show: the left one above or to the left of the robot, the right one below or to its right.
    const std::array<int, 2> arrowWays = framing_ == Framing::ABOVE_AND_BELOW ? std::array{0, 1} : std::array{2, 3};
    for (int index = 0; index < 2; ++index)
        if (const Node* holder = selection_->childByTag(index == 0 ? LEFT_ARROW_TAG : RIGHT_ARROW_TAG);
            holder && holder->isVisible())
            ways[arrowWays[index]].marked = true;
    for (Way& way : ways)
        way.met = areaOver(way.area, marks);
    const float least = std::ranges::min(ways, {}, &Way::met).met;
    const float hardly = pointer.width * pointer.height * HARDLY_MORE;
    const auto clear = [&](const Way& way) { return way.met <= least + hardly; };
    const auto marked = std::ranges::find_if(ways, [&](const Way& way) { return way.marked && clear(way); });
    return marked != ways.end() ? marked->out : std::ranges::find_if(ways, clear)->out;
}

Rect RobotMarks::extent() const {
    const float halfWidth = std::max(modelSize_.width / 2, hpBarBack_ ? hpBarBack_->contentSize().width / 2 : 0);
    const float top = modelSize_.height + BAR_GAP + (hpBarBack_ ? hpBarBack_->contentSize().height / 2 : 0);
    return {-halfWidth, -footDepth_, 2 * halfWidth, top + footDepth_};
}

void RobotMarks::removeSelection() {
    if (const RefPtr<Node> arrows = std::move(selection_))
        arrows->removeFromParent();
}

void RobotMarks::showDeath() {
    hpBarBack_->setVisible(false);
    hpBar_->setVisible(false);
    hideAlertMark();
    removeSightCircle();
    removeSelection();
}

} // namespace vq
