#include "battle/robots/RobotMarks.h"

#include "battle/map/MapManager.h"
#include "battle/objects/ObjectManager.h"
#include "battle/robots/BaseRobot.h"
#include "core/data/RobotIdentity.h"
#include "core/sound/SoundManager.h"
#include "engine/action/Actions.h"
#include "engine/render/ProgressBar.h"

using namespace engine;

namespace vq {

namespace {

constexpr int ARROW_Z = -1;
constexpr int BAR_Z = 1;
constexpr int ALERT_MARK_Z = 2;

constexpr int LEFT_ARROW_TAG = 5010;
constexpr int RIGHT_ARROW_TAG = 5011;
/// From the arrow picture's centre to its tip.
constexpr float ARROW_TIP = 12;

constexpr float BAR_GAP = 6;
/// From the bar's right end.
constexpr Vec2 ALERT_MARK_OFFSET{8, -10};
constexpr int ALERT_PULSES = 99999;
constexpr float ARROW_BOUNCE = 10;
/// An arrow that reaches over another robot lets it show through.
constexpr std::uint8_t OVER_A_ROBOT_OPACITY = 110;
/// How far around its position a robot's body reaches, as its collision circle does.
constexpr float BODY_REACH = 32;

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

void RobotMarks::fitAround(Size modelSize) {
    modelSize_ = modelSize;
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
    // The tips keep their distance from the robot in proportion to it.
    const float reach = (modelSize_.width - ARROW_TIP) / scale + ARROW_TIP;
    const float height = modelSize_.height / 3 / scale;
    selection_->childByTag(LEFT_ARROW_TAG)->setPosition({-reach, height});
    selection_->childByTag(RIGHT_ARROW_TAG)->setPosition({reach, height});
    seeThroughOverRobots(scale, reach);
}

void RobotMarks::seeThroughOverRobots(float scale, float reach) {
    // Made as large as their picture on a map shown small, the arrows may reach over a robot that stands close by:
    // it shows through them, so that they mark one robot and hide none.
    const ObjectManager* objects = ObjectManager::_instance;
    const Node* space = selection_->parent();
    for (const int tag : {LEFT_ARROW_TAG, RIGHT_ARROW_TAG}) {
        Node* holder = selection_->childByTag(tag);
        const Node* arrow = holder->children().empty() ? nullptr : holder->children().front();
        bool overARobot = false;
        if (objects && arrow && space) {
            const float side = tag == LEFT_ARROW_TAG ? -1.0f : 1.0f;
            const float halfWidth = (arrow->contentSize().width / 2 + ARROW_BOUNCE) * scale;
            const Vec2 centre = selection_->position() + Vec2{side * reach * scale, 0};
            for (const BaseRobot* other : objects->robots()) {
                if (other == &robot_ || other->isDead || !other->isVisible())
                    continue;
                const Vec2 at = space->toLocal(other->parent()->toWorld(other->position()));
                overARobot = overARobot || (std::abs(at.x - centre.x) < halfWidth + BODY_REACH &&
                                            std::abs(at.y - centre.y) < modelSize_.height);
            }
        }
        holder->setCascadesOpacity(true);
        holder->setOpacity(overARobot ? OVER_A_ROBOT_OPACITY : 255);
    }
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
