/*
 * Shows a robot as a small model fitted into the title bar, with its name beside it and a press
 * area over it. `show` replaces the model, the text and the press state together, and may be given
 * null to clear them. Names are worked out by `nameOf` and kept in `names_`, so that a robot's
 * number does not change as others are destroyed. `showDestroyed` dims what `show` has set up.
 */
#include "editor/window/RobotBadge.h"

#include "battle/models/BaseModel.h"
#include "battle/objects/ObjectManager.h"
#include "battle/robots/BaseRobot.h"
#include "core/text/LangManager.h"
#include "engine/skeleton/SkeletonNode.h"

#include <algorithm>
#include <optional>

using namespace engine;

namespace vq {
namespace {

constexpr std::uint8_t DESTROYED_OPACITY = 80;
/// As tall as the title bar, less its edge.
constexpr float PRESS_HEIGHT = 48;
/// What the likeness may take as it stands, glow and weapon and all, within the bar.
constexpr Size LIKENESS_ROOM{48, 46};
constexpr float NAME_FONT_SIZE = 20;
constexpr Color3 NAME_COLOR{120, 190, 240};
/// Between the likeness and the name, and after the name.
constexpr float NAME_GAP = 6;

// Empty for a model without a name. `nameRoom` and `nameOf` read the result unchecked, so only
// models listed here may reach them.
std::optional<TextId> kindName(int modelId) {
    switch (modelId) {
    case MODEL_SOLDIER: return TextId::ROBOT_SOLDIER;
    case MODEL_SCOUT: return TextId::ROBOT_SCOUT;
    case MODEL_BASTION: return TextId::ROBOT_BASTION;
    case MODEL_SNIPER: return TextId::ROBOT_SNIPER;
    case MODEL_SPIDER: return TextId::ROBOT_SPIDER;
    case MODEL_FURY: return TextId::ROBOT_FURY;
    default: return std::nullopt;
    }
}

/// The box around what the model shows as it stands, in its own space.
Rect shownPose(const BaseModel& model) {
    // Without a body skeleton the model's nominal size stands in. The weapon widens the box only
    // while it is visible.
    Rect shown = model.bodySkeleton ? model.bodySkeleton->poseBox() : Rect{{}, model.modelSize};
    if (model.weaponSkeleton && model.weaponSkeleton->isVisible())
        shown = shown.united(model.weaponSkeleton->poseBox());
    return shown;
}

// Shared by the badge and `nameRoom`, so that the measured text has the font and size of the one
// shown.
Text* createName() {
    Text* name = Text::create({}, LangManager::getInstance()->getFontName(), fontSizeOf(NAME_FONT_SIZE));
    name->setTextColor(NAME_COLOR);
    name->setAnchor({0, 0.5f});
    return name;
}

} // namespace

bool RobotBadge::init() {
    setName("robot_badge");
    press_ = make<Widget>();
    press_->setName("robot_badge_press");
    press_->setContentSize({WIDTH, PRESS_HEIGHT});
    press_->setAnchor({0.5f, 0.5f});
    press_->setPosition({});
    // Stays off until `show` is given a living robot with a model.
    press_->setTouchEnabled(false);
    addChild(press_);

    name_ = createName();
    name_->setName("robot_kind");
    name_->setPositionX(WIDTH / 2 + NAME_GAP);
    addChild(name_);
    return true;
}

float RobotBadge::nameRoom() {
    Text* name = createName();
    float widest = 0;
    for (const int model : {MODEL_SOLDIER, MODEL_SCOUT, MODEL_BASTION, MODEL_SNIPER, MODEL_SPIDER, MODEL_FURY}) {
        // A level may hold up to nine of a kind on a team.
        name->setText(fillSlots(textOf(TextId::ROBOT_OF_KIND), {{"kind", textOf(*kindName(model))}, {"number", "8"}}));
        widest = std::max(widest, name->contentSize().width);
    }
    // Includes a gap on both sides, the same two that `fitName` takes off again.
    return widest + 2 * NAME_GAP;
}

// The robot must have a model of a named kind, which `show` checks before calling.
const std::string& RobotBadge::nameOf(const BaseRobot& robot) {
    const auto key = std::pair{robot.team, robot.index};
    if (const auto known = names_.find(key); known != names_.end())
        return known->second;
    // Robots of each kind on each team, numbered as the level lists them; a wreck keeps its number and so does each
    // of the others when it has gone.
    std::map<std::pair<int, int>, std::vector<const BaseRobot*>> kinds;
    if (const ObjectManager* objects = ObjectManager::_instance)
        for (const BaseRobot* other : objects->robots())
            if (other->model && kindName(other->model->modelId) && !names_.contains({other->team, other->index}))
                kinds[{other->team, other->model->modelId}].push_back(other);
    // The robot asked for is added even if the manager does not list it or there is no manager, so
    // it may be in its group twice. Sorting by index puts the two side by side, and `unique` drops
    // one.
    kinds[{robot.team, robot.model->modelId}].push_back(&robot);
    for (auto& [kind, alike] : kinds) {
        std::ranges::sort(alike, {}, &BaseRobot::index);
        alike.erase(std::unique(alike.begin(), alike.end()), alike.end());
        const std::string kindText = textOf(*kindName(kind.second));
        // Numbers follow the order of the indexes, not their values: three scouts of a team with
        // indexes 1, 4 and 6 become 1, 2 and 3. One that is alone of its kind gets the bare kind
        // name.
        for (std::size_t at = 0; at < alike.size(); ++at)
            names_[{kind.first, alike[at]->index}] =
                alike.size() == 1 ? kindText
                                  : fillSlots(textOf(TextId::ROBOT_OF_KIND),
                                              {{"kind", kindText}, {"number", std::to_string(at + 1)}});
    }
    return names_.at(key);
}

void RobotBadge::showName(float room) {
    nameRoom_ = room;
    name_->setVisible(room > 0);
    fitName();
}

void RobotBadge::fitName() {
    // Back to full size first, so that the text is fitted afresh and not shrunk from an earlier
    // fit. A room of 100 leaves 88 for the text.
    name_->setScale(1);
    if (nameRoom_ > 0)
        name_->shrinkToWidth(nameRoom_ - 2 * NAME_GAP);
}

void RobotBadge::onPress(std::function<void()> handler) {
    press_->onClick(std::move(handler));
}

void RobotBadge::show(const BaseRobot* robot) {
    // The pointer is cleared along with the node, because the returns below can leave the badge
    // without a likeness.
    if (likeness_)
        std::exchange(likeness_, nullptr)->removeFromParent();
    press_->setTouchEnabled(robot && robot->model && !robot->isDead);
    name_->setText(robot && robot->model && kindName(robot->model->modelId) ? nameOf(*robot) : std::string());
    fitName();
    if (!robot || !robot->model)
        return;
    likeness_ = createModel(robot->model->modelId, robot->team);
    if (!likeness_)
        return;
    // The robot shown before may have been destroyed and its name dimmed.
    name_->setOpacity(255);
    likeness_->setName("robot_likeness");
    likeness_->setCascadesOpacity(true);
    // The pose is brought up to date before `shownPose` measures it.
    likeness_->updateAnimation(nullptr, BaseModel::FORCE_UPDATE);
    const Rect shown = shownPose(*likeness_);
    // The tighter side decides: a box of 80 by 115 gives 0.6 and 0.4, so 0.4. An empty box keeps
    // scale 1 and avoids a division by zero.
    const float scale = shown.size.width > 0 && shown.size.height > 0
                            ? std::min(LIKENESS_ROOM.width / shown.size.width, LIKENESS_ROOM.height / shown.size.height)
                            : 1;
    likeness_->setScale(scale);
    // Puts the middle of the box on the badge's origin. The center is in the model's own units, so
    // it is scaled as well.
    likeness_->setPosition(-shown.center() * scale);
    addChild(likeness_);
    // Comes last, since the opacity set above would undo the dimming.
    if (robot->isDead)
        showDestroyed();
}

void RobotBadge::showDestroyed() {
    if (likeness_)
        likeness_->setOpacity(DESTROYED_OPACITY);
    name_->setOpacity(DESTROYED_OPACITY);
    press_->setTouchEnabled(false);
}

} // namespace vq
