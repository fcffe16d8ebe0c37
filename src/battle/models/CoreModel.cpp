/*
 * Shows a core as two skeletons, a base and a ball in front of it, that always play matching
 * animations. `init` builds both and notes the map's building theme; `showState` then passes each
 * part to `show`, which puts the animation names together from a prefix, the core's colour and the
 * state. On destruction a shatter effect and a sound are added, and both parts change to the other
 * colour.
 */
#include "battle/models/CoreModel.h"

#include "battle/EffectManager.h"
#include "battle/map/MapManager.h"
#include "battle/robots/BaseRobot.h"
#include "core/sound/SoundManager.h"
#include "effects/ShatterBlock.h"
#include "engine/skeleton/SkeletonNode.h"

#include <fmt/format.h>

namespace vq {

using namespace engine;
using Play = SkeletonNode::Play;

namespace {

constexpr ShatterBlock SHATTER{{6, 8}, {14, 15}};
/// From going dark to lighting up in the new colour.
constexpr float DARK_SECONDS = 1;

} // namespace

bool CoreModel::init(ModelId id) {
    modelId = id;
    // Without a map, theme 1 stays.
    if (MapManager::_instance)
        theme_ = MapManager::_instance->buildingThemeNumber();
    coreBase = SkeletonNode::create("anims/core_bottom");
    addChild(coreBase, BODY_Z);
    bodySkeleton = SkeletonNode::create("anims/core_ball");
    addChild(bodySkeleton, FRONT_Z);
    measureBody({0, 18});
    return true;
}

void CoreModel::showState(const BaseRobot* robot) {
    bodySkeleton->stopAllActions();
    if (animState == ANIM_NONE)
        return;
    if (animState == ANIM_DESTROYED) {
        EffectManager::getInstance()->addRobotDestroyEffect(robot->position(), bodySkeleton, position(), SHATTER);
        playSound(SOUND_CORE_DESTROY_3);
    }
    // Only the base has themes, and its moving look uses those of theme 1 whatever the map; the
    // ball's names have no prefix.
    show(*coreBase, fmt::format("{}-", animState == ANIM_MOVING ? 1 : theme_));
    show(*bodySkeleton, "");
}

void CoreModel::show(SkeletonNode& part, std::string_view prefix) const {
    const bool green = modelId == MODEL_CORE_GREEN;
    const std::string own = fmt::format("{}{}-", prefix, green ? "green" : "red");
    if (animState != ANIM_DESTROYED) {
        part.setAnimation(own + "normal", Play::LOOP);
        return;
    }
    const std::string other = fmt::format("{}{}-", prefix, green ? "red" : "green");
    // A destroyed green core's base in theme 2 plays "2-green-off", then "2-red-on" and at last
    // loops "2-red-normal". The first call replaces what was playing and the others line up behind
    // it, so their order matters.
    part.setAnimation(own + "off", Play::ONCE);
    part.queueAnimation(other + "on", Play::ONCE, DARK_SECONDS);
    part.queueAnimation(other + "normal", Play::LOOP);
}

} // namespace vq
