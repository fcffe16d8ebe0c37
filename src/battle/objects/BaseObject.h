#pragma once

#include "battle/collision/NodeBody.h"

#include <map>

namespace engine {
class SkeletonNode;
class Sprite;
} // namespace engine

namespace vq {

enum ObjectKind { OBJECT_NONE, OBJECT_ROBOT, OBJECT_BULLET, OBJECT_OBSTACLE, OBJECT_WAYPOINT, OBJECT_BUILDING };
/// The tag of an object's body in the collision tree, by which a query can ask for one kind.
constexpr unsigned bodyTagOf(ObjectKind kind) {
    return 1U << kind;
}

/// Bits of `hitCategory` and `hitMask`: what an object is as a source of damage.
enum HitCategory { HIT_BULLET = 1, HIT_WALL = 2, HIT_ANY = 255 };

/// Bits that say which kinds of object a shot or a blast reaches.
enum DamageTargets { DAMAGE_ROBOTS = 1, DAMAGE_OBSTACLES = 2, DAMAGE_ALL = 255 };

enum class Flash { HURT, FIRE };

/// Anything that lives on the battle map. The map's objects layer owns it; the object registry, not the scheduler,
/// runs its `update` and then its `doActions` in each battle step. Positions are map points.
class BaseObject : public NodeBody {
public:
    /// Which node shows flashes.
    enum EffectNodeType { EFFECT_MAIN_NODE, EFFECT_SKELETON };

    /// Objects lower on the map get a higher z, counted down from this.
    static constexpr int TOP_Z = 100000;

    void setPosition(engine::Vec2 position) override;
    void update(float dt) override;
    /// Runs after every live object's `update`.
    virtual void doActions(float /*dt*/) {}

    virtual void setMoveDirection(engine::Vec2 direction) { moveDirection = direction; }
    virtual void setAimDirection(engine::Vec2 direction) { aimDirection = direction; }
    virtual void setIsTarget(bool target) { isTarget = target; }

    /// Takes a hit that travels along `direction`; false when the object does not take it.
    virtual bool hurt(float /*damage*/, engine::Vec2 /*direction*/, BaseObject* /*source*/) { return false; }
    /// Whether `source` may hit this object now; starts the source's cooldown when it has one.
    bool contact(const BaseObject* source);

    /// The sprite or skeleton that shows flashes; may be null.
    virtual engine::Node* getEffectNode();
    /// A flash of the kind that is already showing is not lengthened.
    void playEffect(Flash flash, float seconds);
    void removeHurtEffect();
    void createShadow();

    /// Half the object's extent.
    float radius = 0;
    bool canCrossBarrier = false;
    /// Children of the object, or null.
    engine::Node* mainNode = nullptr;
    engine::SkeletonNode* skeleton = nullptr;
    engine::Sprite* shadow = nullptr;

    ObjectKind kind = OBJECT_NONE;
    int subKind = 0;
    int team = 0;
    /// Leaves the battle at the end of this step.
    bool toRemove = false;
    /// Destroyed, though it may still lie on the map.
    bool isDead = false;
    /// Whether `setPosition` keeps z in step with y.
    bool autoDepth = true;
    bool reflectsBullets = false;
    int hitCategory = 0;
    int hitMask = HIT_ANY;
    /// The level's goals are about this object.
    bool isTarget = false;
    /// Given by the registry when the object goes live; 0 until then.
    int objectId = 0;
    /// The target chosen in this step, or 0.
    int targetId = 0;
    /// Seconds for which an object that this one has hit refuses further hits from it.
    float contactInterval = 0;

    engine::Vec2 moveDirection;
    engine::Vec2 aimDirection;
    /// Points per second.
    float speed = 0;
    /// Seconds left of the flash.
    float flashTimer = 0;
    EffectNodeType effectNodeType = EFFECT_MAIN_NODE;

protected:
    /// Gives the object a circle of `radius` in the battle's collision world.
    void createCircleBody();
    /// Makes the object as wide as a tile, with a body to match.
    void fillTile();

private:
    /// Seconds left, by the source's object id.
    std::map<int, float> contactCooldowns_;
};

} // namespace vq
