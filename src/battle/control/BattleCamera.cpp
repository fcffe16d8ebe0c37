#include "battle/control/BattleCamera.h"

#include "battle/map/MapManager.h"
#include "battle/objects/ObjectManager.h"
#include "battle/objects/Obstacle.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "effects/BattleBackground.h"
#include "effects/GuideArrow.h"
#include "engine/action/Actions.h"
#include "engine/scene/FrameDriver.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/tilemap/TileMap.h"

#include <algorithm>
#include <optional>

namespace vq {

using namespace engine;

namespace {

/// What is left of the glide's speed after a step, and the speed at which it stops.
constexpr float FRICTION = 0.95f;
constexpr float STOP_SPEED = 1;
/// What the HUD's side panels take of a wide screen.
constexpr float PANEL_WIDTH = 176;
/// Over what is not a robot, from its position to the arrow's tip.
constexpr float INDICATOR_RISE = 100;
/// Between the robot and the arrow's tip, on the screen.
constexpr float INDICATOR_GAP = 4;
constexpr float INDICATOR_SCALE = 1.5f;
constexpr float TAP_REACH_IN_TILES = 2;
/// How far from a robot's body on the screen a press on the floor is still taken as aimed at it.
constexpr float FLOOR_REACH = 12;
/// The share of a building's or a wall's picture, on each side, where the picture may be clear and a press is not
/// plainly on it.
constexpr float PICTURE_MARGIN = 0.1f;

/// What an object shows of itself on the screen: a robot's body and bar, a wall's or a building's picture. None for
/// what lies on the floor, is destroyed or hidden.
std::optional<Rect> pictureOf(const BaseObject& object) {
    if (!object.isShown() || object.isDead)
        return std::nullopt;
    const Transform toScreen = object.transformToWorld();
    if (object.kind == OBJECT_ROBOT)
        return toScreen.bounds(static_cast<const BaseRobot&>(object).marks.extent());
    const Node* picture = object.kind == OBJECT_OBSTACLE   ? static_cast<const Obstacle&>(object).wallSkeleton
                          : object.kind == OBJECT_BUILDING ? object.skeleton
                                                           : nullptr;
    return picture && picture->isVisible() ? std::optional(toScreen.bounds(picture->boundingBox())) : std::nullopt;
}

/// Where a press on the screen lands on what stands on the map: a robot's body and bar, or the middle of the picture
/// of a building or a wall. None for what is not in the battle yet.
std::optional<Rect> pressedBox(const BaseObject& object) {
    const std::optional<Rect> box = object.objectId != 0 ? pictureOf(object) : std::nullopt;
    if (!box || object.kind == OBJECT_ROBOT)
        return box;
    const Size margin = box->size * PICTURE_MARGIN;
    return Rect{box->origin + Vec2{margin.width, margin.height}, box->size - margin * 2};
}

float freeWidth() {
    return visibleSize().width - (DataManager::getInstance()->wideScreen ? PANEL_WIDTH : 0);
}

/// The zoom at which all of a map of that size fits the screen.
float wholeFit(Size map) {
    return std::min(freeWidth() / map.width, visibleSize().height / map.height);
}

/// How far a stretch of `length` from `start` must move to lie between `low` and `high`, or as near as it can.
float intoRange(float start, float length, float low, float high) {
    if (start < low)
        return low - start;
    return std::min(0.0f, high - (start + length));
}

/// Holds `offset` within `slack`, the view's length less the map's, and gives the place for the map on that axis: its
/// middle while the map is the shorter. With a `home`, the map stands there while it is no longer than the view, and
/// a longer one may be dragged as far as its edges or as far as home, which may lie beyond an edge that has no floor.
float settle(float& offset, float slack, std::optional<float> home) {
    if (!home) {
        offset = std::clamp(offset, std::min(slack, 0.0f), std::max(slack, 0.0f));
        return slack > 0 ? slack / 2 : offset;
    }
    // Less than a point short is the fit, as near as floats come to it.
    if (slack > -1)
        return offset = *home;
    return offset = std::clamp(offset, std::min(slack, *home), std::max(0.0f, *home));
}

} // namespace

BattleCamera::BattleCamera(Node& mapContainer, const MapManager& map, BattleBackground& background)
    : container_(mapContainer), map_(map), background_(background), field_(map.floorBounds()),
      fitScale_(wholeFit(map.mapPixelSize)),
      splitFrame_(visibleSize().width / 2, 0, visibleSize().width / 2, visibleSize().height) {
    setDefaultCamera();
}

void BattleCamera::updateViewport() {
    glide();
    const Rect frame = viewFrame();
    const float scale = container_.scaleX();
    const Size slack = frame.size - map_.mapPixelSize * scale;
    const std::optional<Vec2> home = homeAt(scale);
    const auto along = [&](float Vec2::*axis) { return home ? std::optional((*home).*axis) : std::nullopt; };
    placeMap(frame.origin + Vec2{settle(panOffset.x, slack.width, along(&Vec2::x)),
                                 settle(panOffset.y, slack.height, along(&Vec2::y))});
    fitRobotIndicator();
}

std::optional<Vec2> BattleCamera::homeAt(float scale) const {
    if (splitView_ || !clearFrame_)
        return std::nullopt;
    // In the middle of the screen, moved no further than it takes to bring the floor within the clear frame.
    const Size slack = visibleSize() - map_.mapPixelSize * scale;
    Vec2 home{slack.width / 2, slack.height / 2};
    const Vec2 floorAt = home + field_.origin * scale;
    const Size floor = field_.size * scale;
    home.x += intoRange(floorAt.x, floor.width, clearFrame_->minX(), clearFrame_->maxX());
    home.y += intoRange(floorAt.y, floor.height, clearFrame_->minY(), clearFrame_->maxY());
    return home;
}

void BattleCamera::setClearFrame(const Rect& frame) {
    const bool wasAtFit = viewScale_ <= fitScale_;
    clearFrame_ = frame;
    // The floor, and what stands on it taller than its tile.
    field_ = map_.floorBounds();
    for (Node* node : map_.objectsLayer->children())
        if (const auto* object = dynamic_cast<const BaseObject*>(node))
            if (const std::optional<Rect> picture = pictureOf(*object)) {
                const Vec2 corner = container_.toLocal(picture->origin);
                const Vec2 opposite = container_.toLocal({picture->maxX(), picture->maxY()});
                field_ = field_.united(Rect{corner, Size{opposite.x - corner.x, opposite.y - corner.y}});
            }
    fitScale_ = std::min(wholeFit(map_.mapPixelSize),
                         std::min(frame.size.width / field_.size.width, frame.size.height / field_.size.height));
    setViewScale(wasAtFit ? fitScale_ : viewScale_);
}

Rect BattleCamera::viewFrame() const {
    return splitView_ ? splitFrame_ : Rect{{}, visibleSize()};
}

void BattleCamera::glide() {
    panOffset += panVelocity;
    panVelocity *= FRICTION;
    if (std::abs(panVelocity.x) <= STOP_SPEED && std::abs(panVelocity.y) <= STOP_SPEED)
        panVelocity = {};
}

void BattleCamera::placeMap(Vec2 position) {
    container_.setPosition({std::round(position.x), std::round(position.y)});
    background_.updateBackgroundPos(container_, splitView_);
}

void BattleCamera::followScript() {
    background_.updateBackgroundPos(container_, splitView_);
    background_.setBackgroundScale(container_.scaleX() - fitScale_);
}

void BattleCamera::setViewScale(float scale) {
    viewScale_ = std::max(fitScale_, std::min(scale, MAX_SCALE));
    const Size map = map_.mapPixelSize;
    const float splitFit = std::min(splitFrame_.size.width / map.width, splitFrame_.size.height / map.height);
    const float applied =
        splitView_ ? std::max(viewScale_ * splitFrame_.size.width / freeWidth(), splitFit) : viewScale_;
    container_.setScale(applied);
    background_.setBackgroundScale(applied - fitScale_);
}

void BattleCamera::zoomView(float delta) {
    const Rect frame = viewFrame();
    const Vec2 pivot = container_.toLocal(frame.center());
    const float oldScale = container_.scaleX();
    setViewScale(viewScale_ + delta);
    panOffset += pivot * (oldScale - container_.scaleX());
    placeMap(panOffset + frame.origin);
}

void BattleCamera::setDefaultCamera() {
    container_.stopAllActions();
    setViewScale(fitScale_);
    updateViewport();
}

void BattleCamera::moveCamera(Vec2 tile, float scale, float seconds) {
    moveCamera(tile, scale, seconds, {{}, visibleSize()});
}

void BattleCamera::moveCamera(Vec2 tile, float scale, float seconds, const Rect& frame) {
    const Rect screen{{}, visibleSize()};
    askedView_ = scriptedView(tile, scale, screen);
    const View view = frame == screen ? *askedView_ : scriptedView(tile, scale, frame);
    container_.stopAllActions();
    container_.runAction(act::eased(
        act::together({act::moveTo(seconds, view.position), act::scaleTo(seconds, view.scale)}), ease::sineOut));
}

BattleCamera::View BattleCamera::scriptedView(Vec2 tile, float scale, const Rect& frame) const {
    const Size screen = visibleSize();
    if (scale < 0) {
        const Size map = map_.mapPixelSize;
        if (const std::optional<Vec2> home = homeAt(fitScale_); home && frame.size == screen)
            return {*home, fitScale_};
        scale =
            frame.size == screen ? fitScale_ : std::min(frame.size.width / map.width, frame.size.height / map.height);
        const Vec2 margin = (frame.size - map * scale).center();
        return {frame.origin + Vec2{std::max(margin.x, 0.0f), std::max(margin.y, 0.0f)}, scale};
    }
    // A script may name a point between tiles.
    const Vec2 point = map_.positionForTileCoord({}) + map_.tileSizeInPoints.at({tile.x, -tile.y});
    scale *= std::min(frame.size.width / screen.width, frame.size.height / screen.height);
    return {frame.center() - point * scale, scale};
}

void BattleCamera::keepScriptedView() {
    container_.stopAllActions();
    panOffset = askedView_ ? askedView_->position : container_.position();
    setViewScale(askedView_ ? askedView_->scale : container_.scaleX());
}

void BattleCamera::setIsDebugMode(bool on) {
    splitView_ = on;
    setViewScale(viewScale_);
}

void BattleCamera::setSplitFrame(Rect frame) {
    splitFrame_ = frame;
    setViewScale(viewScale_);
}

BaseObject* BattleCamera::getObjectByScreenPos(Vec2 screen) const {
    // Front first, as the player sees them.
    const std::vector<Node*>& standing = map_.objectsLayer->children();
    for (auto node = standing.rbegin(); node != standing.rend(); ++node) {
        auto* object = dynamic_cast<BaseObject*>(*node);
        const std::optional<Rect> box = object ? pressedBox(*object) : std::nullopt;
        if (box && box->contains(screen))
            return object;
    }
    return nullptr;
}

BaseRobot* BattleCamera::getRobotByScreenPos(Vec2 screen) const {
    // A press on what stands on the map is meant for that.
    if (BaseObject* object = getObjectByScreenPos(screen))
        return object->kind == OBJECT_ROBOT ? static_cast<BaseRobot*>(object) : nullptr;
    // On the floor, the robot nearest to the press, where it lands about as near to it as one aimed at it does.
    const float reach = std::min(FLOOR_REACH, TAP_REACH_IN_TILES * map_.tileSizeInPoints.width * container_.scaleX());
    BaseRobot* nearest = nullptr;
    float nearestGap = reach;
    for (BaseRobot* robot : ObjectManager::_instance->robots()) {
        const std::optional<Rect> box = pressedBox(*robot);
        if (!box)
            continue;
        const Vec2 gap{std::max({box->minX() - screen.x, 0.0f, screen.x - box->maxX()}),
                       std::max({box->minY() - screen.y, 0.0f, screen.y - box->maxY()})};
        if (gap.length() <= nearestGap) {
            nearest = robot;
            nearestGap = gap.length();
        }
    }
    return nearest;
}

Vec2 BattleCamera::mapPosToScreenPos(Vec2 point) const {
    return point + container_.position();
}

bool BattleCamera::isInViewport(const BaseObject* object, float margin) const {
    const float reach = margin + object->radius;
    const Vec2 point = mapPosToScreenPos(object->position());
    const Size view = visibleSize();
    return point.x >= -reach && point.y >= -reach && point.x < view.width + reach && point.y < view.height + reach;
}

void BattleCamera::showRobotIndicator(const BaseObject* object) {
    hideRobotIndicator();
    if (!object)
        return;
    // The arrow bobs inside a holder at its tip, which keeps it as large on the screen at every zoom. On the floor
    // with the robots' own marks, it hides none of what stands on the map.
    robotIndicator_ = Node::create();
    robotIndicator_->setName("robot_indicator");
    // Its tip stands just outside the robot and its durability bar, on the side where it meets the fewest neighbours.
    const auto* robot = dynamic_cast<const BaseRobot*>(object);
    const float zoom = container_.scaleX() > 0 ? container_.scaleX() : 1;
    const float scale = indicatorScale();
    indicatorWay_ =
        robot ? robot->marks.clearWay({guideArrowBreadth() * scale, guideArrowReach() * scale + INDICATOR_GAP / zoom})
              : Vec2{0, 1};
    Vec2 edge{0, INDICATOR_RISE};
    if (robot) {
        const Rect body = robot->marks.extent();
        edge = indicatorWay_.y > 0   ? Vec2{0, body.maxY()}
               : indicatorWay_.y < 0 ? Vec2{0, body.minY()}
               : indicatorWay_.x < 0 ? Vec2{body.minX(), body.center().y}
                                     : Vec2{body.maxX(), body.center().y};
    }
    indicatorFoot_ = object->position() + edge;
    const Pointing pointing = indicatorWay_.y > 0   ? Pointing::DOWN
                              : indicatorWay_.y < 0 ? Pointing::UP
                              : indicatorWay_.x < 0 ? Pointing::RIGHT
                                                    : Pointing::LEFT;
    robotIndicator_->addChild(createGuideArrow({}, pointing));
    const MapManager* map = MapManager::_instance;
    if (robot && map && map->marksLayer && robot->parent() == map->objectsLayer)
        map->marksLayer->addChild(robotIndicator_);
    else
        container_.addChild(robotIndicator_, 1);
    fitRobotIndicator();
}

float BattleCamera::indicatorScale() const {
    const float zoom = container_.scaleX();
    return INDICATOR_SCALE * (zoom > 0 ? std::max(1.0f, 1 / zoom) : 1);
}

void BattleCamera::fitRobotIndicator() {
    const float zoom = container_.scaleX();
    if (!robotIndicator_ || zoom <= 0)
        return;
    robotIndicator_->setScale(indicatorScale());
    robotIndicator_->setPosition(indicatorFoot_ + indicatorWay_ * (INDICATOR_GAP / zoom));
}

void BattleCamera::hideRobotIndicator() {
    if (Node* indicator = std::exchange(robotIndicator_, nullptr))
        indicator->removeFromParent();
}

void BattleCamera::updateScreenShaking(float dt) {
    shake_.update(*map_.tileMap, dt);
}

} // namespace vq
