#pragma once

#include "battle/objects/BaseObject.h"

namespace vq {

/// A shot that flies straight until its range, a wall, the map's edge or an object of another team ends it. Each step
/// tests the whole stretch flown, so no speed carries it through anything.
class BaseBullet : public BaseObject {
public:
    BaseBullet();

    /// Puts the bullet at `muzzle`, pointing along `direction`, which has length 1.
    void launch(engine::Vec2 muzzle, engine::Vec2 direction);
    void doActions(float dt) override;

    /// The `objectId` of the robot that fired it.
    int ownerId = 0;
    /// The `DamageTargets` of its blast. Robots are hit only when named here; walls stop it in any case.
    unsigned targetKinds = 0;
    float damage = 0;
    /// Points from `origin`; no limit when 0 or less.
    float range = 0;
    /// Where the flight began.
    engine::Vec2 origin;
    /// Where the shooter stood, which is where a surprised victim will look.
    engine::Vec2 sourcePoint;
    /// It hurts by a blast where it ends, not by its touch.
    bool explosive = false;

protected:
    /// Turns the picture, which points along +x, to the flight.
    virtual void updateSpriteRotation();
    /// Asked at a wall tile; true when the bullet has shown an ending of its own.
    virtual bool destroyCallback() { return false; }
    virtual void playHitEffect(float dt);

private:
    /// One step's flight, as the things in its way cut it short.
    struct Flight {
        engine::Vec2 end;
        bool impact = false; ///< It ends with the hit effect and, when explosive, the blast.
        bool showsOwnEnding = false;
    };

    void stopAtRange(Flight& flight);
    void stopAtWall(Flight& flight);
    void stopAtTarget(Flight& flight);
    void stopAt(Flight& flight, engine::Vec2 point);
    [[nodiscard]] bool isLost(engine::Vec2 point) const;
    [[nodiscard]] BaseObject* findTarget(engine::Vec2 end) const;
    [[nodiscard]] bool canHit(const BaseObject& object) const;
    void explode();

    float travelled_ = 0;
};

} // namespace vq
