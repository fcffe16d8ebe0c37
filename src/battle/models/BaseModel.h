#pragma once

#include "battle/models/AnimState.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine {
class SkeletonNode;
}

namespace vq {

class BaseRobot;

/// Left and right share their animations; right is left, flipped.
enum ModelDirection { DIRECTION_UP, DIRECTION_DOWN, DIRECTION_LEFT, DIRECTION_RIGHT };

enum ModelId {
    MODEL_CORE_GREEN = 19,
    MODEL_CORE_RED = 20,
    MODEL_TURRET = 32,
    MODEL_SOLDIER,
    MODEL_SCOUT,
    MODEL_BASTION,
    MODEL_SNIPER,
    MODEL_SPIDER,
    MODEL_FURY,
};

/// A robot's look: a body and, for most, a weapon that circles it. This class decides what state and side to show; the
/// two kinds of model decide how. A model holds no link to its robot, so a second one can serve as an avatar.
class BaseModel : public engine::Node {
public:
    /// The step that makes `updateAnimation` set the animations whether or not anything has changed.
    static constexpr float FORCE_UPDATE = -1;
    static constexpr float USUAL_RADIUS = 32;

    /// Follows `robot` (null shows the idle look) by a step of `dt` seconds; true when the animations were set anew.
    /// Flags a destroyed robot for removal once its time is up.
    bool updateAnimation(BaseRobot* robot, float dt);
    /// The robot has just fired.
    virtual void fire() {}
    /// The little act that the player's robots put on while they wait to be programmed.
    virtual void doTrick() {}
    virtual void stopTrick() {}
    [[nodiscard]] virtual float getAvatarScale() const { return 1; }

    void setOrientation(bool right);
    void setAimDirection(engine::Vec2 aim);
    void updateWeaponPosition();
    void hideWeapon();
    /// Where shots start, in world space; (0, 0) without a weapon.
    [[nodiscard]] engine::Vec2 getShotPosition() const;
    /// The same point in the parent's space, where the camera's rounding cannot touch it.
    [[nodiscard]] std::optional<engine::Vec2> shotOffset() const;

    [[nodiscard]] bool isCore() const { return modelId == MODEL_CORE_GREEN || modelId == MODEL_CORE_RED; }
    /// The node that shows the robot's flashes.
    [[nodiscard]] engine::Node* getEffectNode() const;

    int modelId = 0;
    AnimState animState = ANIM_NONE;
    ModelDirection direction = DIRECTION_UP;
    /// Children of the model; a core has no weapon.
    engine::SkeletonNode* bodySkeleton = nullptr;
    engine::SkeletonNode* weaponSkeleton = nullptr;
    /// The radius of the robot's collision circle.
    float bodyRadius = USUAL_RADIUS;
    /// The room that the look takes, for placing what goes around it.
    engine::Size modelSize;
    bool isTricking = false;
    /// Where the weapon is on its way round the body, in radians.
    float aimAngle = 0;

    /// The weapon's path round the body.
    struct Ellipse {
        float radiusX = 0;
        float radiusY = 0;
        float centreY = 0;
    };

protected:
    static constexpr int BODY_Z = 1;
    static constexpr int FRONT_Z = 2;

    /// Sets the animations for `animState` and `direction`. There is a robot whenever the state is `ANIM_DESTROYED`.
    virtual void showState(const BaseRobot* robot) = 0;
    /// Sets `modelSize` from the body as it stands.
    void measureBody(engine::Size margin);

    float bodyScale_ = 1;
    Ellipse weaponEllipse_;

private:
    AnimState chooseState(BaseRobot* robot, float dt);
    void countDownDeath(BaseRobot& robot, float dt);
    void countDownTrick(float dt);
    void sweepWeapon(const BaseRobot& robot, float dt);

    float deathTimer_ = 0.1f;
    float idleTime_ = 0;
    float trickTimer_ = 0;
};

/// The model with that id in the colours of `team` and the current map's theme; null for an unknown id.
BaseModel* createModel(int modelId, int team);

/// The side that a robot shows when it moves at this angle, in degrees from -180 to 180.
ModelDirection directionForAngle(float degrees);

} // namespace vq
