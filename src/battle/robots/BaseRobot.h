#pragma once

#include "battle/models/BaseModel.h"
#include "battle/objects/BaseObject.h"
#include "battle/robots/RobotMarks.h"
#include "battle/robots/RobotMovement.h"
#include "battle/robots/RobotProgram.h"
#include "battle/robots/RobotSenses.h"
#include "battle/robots/RobotWeapon.h"
#include "core/data/RobotIdentity.h"

#include <string_view>

namespace vq {

class PCController;

/// A robot on the battle map. In each step all robots think (`update`: look, then run the program) before any of them
/// acts (`doActions`: move, aim, fire). The work is done by its parts; the robot keeps their order, its durability, and
/// the questions and commands that chips stand for.
class BaseRobot : public BaseObject {
public:
    bool init();

    void update(float dt) override;
    void doActions(float dt) override;
    /// All that a robot does while the battle waits for the player.
    virtual void updateAnimation(float dt);

    bool hurt(float damage, engine::Vec2 direction, BaseObject* source) override;
    /// Heals up to `maxHp`; the healer calls `refreshHpBar`.
    virtual void addHp(float amount);
    /// Sets the durability and its bar.
    void setHp(float value);
    void refreshHpBar();
    /// Destroys the robot, once. Its model takes the wreck off the map a moment later.
    virtual void dead();
    /// A hook for robots that strike as well as shoot; none does.
    virtual void attack() {}

    void setPosition(engine::Vec2 position) override;
    /// Turns the body and the weapon of a robot that has just been placed.
    void face(engine::Vec2 direction);
    void setOrientation(bool right);
    void setIsSelected(bool selected) { marks.setSelected(selected); }
    engine::Node* getEffectNode() override;

    /// Runs this program document from the next step on. A text that is no JSON object changes nothing.
    void loadAI(std::string_view text);

    [[nodiscard]] RobotIdentity identity() const { return {team, index, fixedAI}; }
    /// The player's sticks when they steer this robot, which they do until the battle is over; else null.
    [[nodiscard]] const PCController* controller() const;
    [[nodiscard]] float alertTimer() const { return senses.alert.alertTimer(); }
    [[nodiscard]] MoveMode moveMode() const { return movement.planner.moveMode(); }
    [[nodiscard]] engine::Vec2 nextMovePoint() const { return movement.planner.nextMovePoint(); }

    // What condition chips ask (RobotChips.cpp). Without a target, what is asked of it is `NO_VALUE`.
    [[nodiscard]] bool isAlert() const { return senses.alert.isRunning(); }
    [[nodiscard]] bool isEnemyInSight() const;
    [[nodiscard]] int getVisibleEnemyCount() const;
    [[nodiscard]] int getVisibleFriendCount() const;
    [[nodiscard]] int getHpPercentage() const;
    [[nodiscard]] int getTargetHpPercentage() const;
    /// Of the sight radius.
    [[nodiscard]] int getTargetDistancePercentage() const;
    /// The hour, 0 to 11, to which the target heads on a clock whose 0 points away from this robot.
    [[nodiscard]] int getTargetDirection() const;
    /// 0 without a target.
    [[nodiscard]] int getTargetIndex() const;
    /// Whole seconds.
    [[nodiscard]] int getMatchTime() const;
    /// Tiles left to walk to the waypoint that `letter` begins with; 0 when the map lacks it.
    [[nodiscard]] float getWaypointDistance(std::string_view letter) const;
    /// Whether the team's signal is in that state: "0" for off, "1" or nothing for on.
    [[nodiscard]] bool checkSignal(int id, std::string_view state) const;

    // What command chips do (RobotChips.cpp), with a chip's own number and text.
    void presetMoveMode(int mode, std::string_view data);
    void presetAlertTime(int seconds);
    void setAttackMode(int mode);
    void setTargetType(int type);
    void setAimingOffset(int steps);
    /// "1" is on; "0" and nothing are off.
    void setSignal(int id, std::string_view state);

    /// The key of its `RobotConfig`.
    int configId = 0;
    /// Its number within its team.
    int index = 0;
    /// It runs the level's program, whatever its team.
    bool fixedAI = false;
    bool manualControl = false;

    float maxHp = 0;
    float hp = 0;
    /// Points.
    float sightRadius = 0;
    /// Seconds until it starts to think.
    float spawnDelay = 2;
    AttackMode attackMode = AttackMode::CEASE_FIRE;
    /// What it asks its model to show.
    AnimState animState = ANIM_NONE;
    /// A child of `mainNode`.
    BaseModel* model = nullptr;

    /// Of the program last loaded; empty lines do not count.
    int chipCount = 0;
    int lineCount = 0;

    RobotProgram program{*this};
    RobotSenses senses{*this};
    RobotMovement movement{*this};
    RobotWeapon weapon{*this};
    RobotMarks marks{*this};

protected:
    // The stages of building, after `init`.
    void loadAttributes(std::string_view text);
    /// False for an unknown model.
    bool loadModel(int modelId);
    void afterInit();

private:
    [[nodiscard]] static float percentOf(float part, float whole) { return whole > 0 ? part / whole * 100 : 0; }
    void showHit(float damage, engine::Vec2 direction);

    bool facingRight_ = false;
};

/// Null for a wreck and for every other kind of object.
inline BaseRobot* asLivingRobot(BaseObject* object) {
    return object->kind == OBJECT_ROBOT && !object->isDead ? static_cast<BaseRobot*>(object) : nullptr;
}

} // namespace vq
