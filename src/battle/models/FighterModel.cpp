/*
 * Shows an armed robot as a body skeleton and a weapon skeleton, both set up from one
 * `FighterLook`. `init` fixes the look and the colour variant, on which the file name, the
 * animation names and the blending times all depend. `showState` switches the looping animations
 * or shatters the body, `fire` acts on the weapon alone, and a trick borrows the body until it
 * completes or a new state interrupts it.
 */
#include "battle/models/FighterModel.h"

#include "battle/EffectManager.h"
#include "battle/map/MapManager.h"
#include "battle/robots/BaseRobot.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonNode.h"

#include <fmt/format.h>

namespace vq {

using namespace engine;
using Play = SkeletonNode::Play;

namespace {

constexpr int ENEMY_VARIANT = 2;
constexpr float MIX_SECONDS = 0.1f;
constexpr float TRICK_MIX_SECONDS = 0.2f;

constexpr std::string_view STAND = "stand";
// The one body animation without a variant in its name, since only the player's variant has it.
constexpr std::string_view TRICK = "trick";
/// By `ModelDirection`.
constexpr std::string_view WALK_STEMS[] = {"up", "down", "left", "left"};

} // namespace

bool FighterModel::init(const FighterLook& look, int team) {
    look_ = &look;
    // A team without colours of its own falls back to variant 2, or to 1 if there is no second.
    // Team 3 gets 3 as a bastion, 2 as a soldier and 1 as a turret.
    variant_ = team >= 1 && team <= look.variants ? team : std::min(ENEMY_VARIANT, look.variants);
    modelId = look.modelId;
    bodyRadius = look.bodyRadius;
    bodyScale_ = look.bodyScale;
    weaponEllipse_ = look.weaponEllipse;

    // The look and variant must be set before this, as the file name and mixes are derived from
    // them, and the scale before `measureBody`.
    bodySkeleton = SkeletonNode::create(bodyFile());
    bodySkeleton->setScale(bodyScale_);
    bodySkeleton->setPosition(look.bodyOffset);
    addChild(bodySkeleton, BODY_Z);
    measureBody(look.margin);
    setMixes();

    weaponSkeleton = SkeletonNode::create("anims/robot_weapon");
    weaponSkeleton->setScale(look.weaponScale);
    addChild(weaponSkeleton, FRONT_Z);
    return true;
}

std::string FighterModel::bodyFile() const {
    const int theme =
        MapManager::_instance && look_->gait != Gait::FIXED ? MapManager::_instance->themeFileNumber() : 1;
    // Theme 1 lies directly in "anims", the others in a folder each: "anims/robot_juji" but
    // "anims/scene_2/robot_juji".
    return theme == 1 ? fmt::format("anims/{}", look_->body) : fmt::format("anims/scene_{}/{}", theme, look_->body);
}

std::string FighterModel::inVariant(std::string_view stem) const {
    return fmt::format("{}_{}", stem, variant_);
}

std::string FighterModel::bodyAnimation(std::string_view walk) const {
    if (look_->gait == Gait::FIXED)
        return "F";
    return inVariant(look_->gait == Gait::WALKS ? walk : "animation");
}

bool FighterModel::hasTrick() const {
    // The gait is tested as well, because a turret has variant 1 whatever its team.
    return variant_ == TEAM_PLAYER && look_->gait != Gait::FIXED;
}

void FighterModel::setMixes() {
    // A gliding body has a single animation, so it is blended with itself for when it is set
    // again.
    if (look_->gait == Gait::GLIDES)
        bodySkeleton->setMix(bodyAnimation(STAND), bodyAnimation(STAND), MIX_SECONDS);
    if (look_->gait == Gait::WALKS) {
        // Blends each ordered pair of different stems, 12 in all. "right" is absent because that
        // side plays "left".
        const std::string_view stems[] = {STAND, "left", "up", "down"};
        for (const std::string_view from : stems)
            for (const std::string_view to : stems)
                if (from != to)
                    bodySkeleton->setMix(inVariant(from), inVariant(to), MIX_SECONDS);
    }
    if (hasTrick())
        bodySkeleton->setMix(bodyAnimation(STAND), TRICK, TRICK_MIX_SECONDS);
}

void FighterModel::showState(const BaseRobot* robot) {
    // Must come first: ending a trick sets the standing animation, which would otherwise replace
    // the one chosen below.
    stopTrick();
    if (animState == ANIM_DESTROYED) {
        // The body's own offset is added so that the pieces start where it is drawn; for a turret
        // that is 32 higher than the model.
        EffectManager::getInstance()->addRobotDestroyEffect(robot->position(), bodySkeleton,
                                                            position() + bodySkeleton->position(), look_->shatter);
        bodySkeleton->setVisible(false);
        hideWeapon();
    } else if (animState != ANIM_NONE) {
        bodySkeleton->setAnimation(bodyAnimation(animState == ANIM_MOVING ? WALK_STEMS[direction] : STAND), Play::LOOP);
        weaponSkeleton->setAnimation(inVariant(STAND), Play::LOOP);
    }
}

void FighterModel::fire() {
    weaponSkeleton->setAnimation(inVariant("fire"), Play::ONCE);
    // Relies on a model's fire sounds having consecutive ids: a count of 5 adds 0 to 4 to the
    // first.
    if (look_->fireSoundCount > 0)
        playSound(static_cast<SoundId>(look_->fireSound + sharedRandom().between(0, look_->fireSoundCount - 1)));
}

void FighterModel::doTrick() {
    // A trick that is already running is not started over.
    if (isTricking || !hasTrick())
        return;
    isTricking = true;
    bodySkeleton->setAnimation(TRICK, Play::ONCE);
    bodySkeleton->setCompletionListener([this] { stopTrick(); });
}

void FighterModel::stopTrick() {
    // Reads and clears the flag in one step, so calls without a running trick, as from most state
    // changes, leave the animation alone.
    if (!std::exchange(isTricking, false))
        return;
    bodySkeleton->setCompletionListener({});
    bodySkeleton->setAnimation(bodyAnimation(STAND), Play::LOOP);
}

} // namespace vq
