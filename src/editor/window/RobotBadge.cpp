#include "editor/window/RobotBadge.h"

#include "battle/models/BaseModel.h"
#include "battle/robots/BaseRobot.h"
#include "engine/render/Sprite.h"

#include <algorithm>

using namespace engine;

namespace vq {
namespace {

constexpr float ARROW_SCALE = 0.5f;
/// From the likeness's side to an arrow's centre.
constexpr float ARROW_DISTANCE = 14;
constexpr std::uint8_t DESTROYED_OPACITY = 80;
/// As tall as the title bar, less its edge.
constexpr float PRESS_HEIGHT = 48;

} // namespace

bool RobotBadge::init() {
    setName("robot_badge");
    arrows_ = Node::create();
    for (const float side : {-1.0f, 1.0f}) {
        Sprite* arrow = Sprite::create("imgs/selected.png");
        arrow->setFlippedX(side > 0);
        arrow->setScale(ARROW_SCALE);
        arrow->setPositionX(side * (LIKENESS_SIZE / 2 + ARROW_DISTANCE));
        arrows_->addChild(arrow);
    }
    arrows_->setVisible(false);
    addChild(arrows_);

    press_ = make<Widget>();
    press_->setName("robot_badge_press");
    press_->setContentSize({WIDTH, PRESS_HEIGHT});
    press_->setPosition({-WIDTH / 2, -PRESS_HEIGHT / 2});
    press_->setTouchEnabled(false);
    addChild(press_);
    return true;
}

void RobotBadge::onPress(std::function<void()> handler) {
    press_->onClick(std::move(handler));
}

void RobotBadge::show(const BaseRobot* robot) {
    if (likeness_)
        std::exchange(likeness_, nullptr)->removeFromParent();
    arrows_->setVisible(robot && robot->model);
    press_->setTouchEnabled(robot && robot->model && !robot->isDead);
    if (!robot || !robot->model)
        return;
    likeness_ = createModel(robot->model->modelId, robot->team);
    if (!likeness_)
        return;
    likeness_->setName("robot_likeness");
    likeness_->setCascadesOpacity(true);
    likeness_->updateAnimation(nullptr, BaseModel::FORCE_UPDATE);
    // The model stands on its origin.
    const Size size = likeness_->modelSize;
    const float scale =
        size.width > 0 && size.height > 0 ? std::min(LIKENESS_SIZE / size.width, LIKENESS_SIZE / size.height) : 1;
    likeness_->setScale(scale);
    likeness_->setPositionY(-size.height * scale / 2);
    addChild(likeness_);
    if (robot->isDead)
        showDestroyed();
}

void RobotBadge::showDestroyed() {
    if (likeness_)
        likeness_->setOpacity(DESTROYED_OPACITY);
    arrows_->setVisible(false);
    press_->setTouchEnabled(false);
}

} // namespace vq
