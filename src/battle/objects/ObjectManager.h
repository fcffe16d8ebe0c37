#pragma once

#include "core/LiveInstance.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <limits>
#include <vector>

namespace engine {
class Node;
}

namespace vq {

class BaseObject;
class BaseRobot;
struct AABB2D;

using ObjectList = std::vector<BaseObject*>;

/// The registry of a battle's objects: gives them their ids, runs them in a fixed order and answers where they are.
/// An object is pending from `addObject` to the next `preUpdate`, and then live. The battle driver owns the registry.
/// Queries append to the caller's list and return its new size.
class ObjectManager : public LiveInstance<ObjectManager> {
public:
    /// `parent` becomes the parent, and so the owner, of every registered object.
    explicit ObjectManager(engine::Node* parent);
    ~ObjectManager();

    /// Levels can be downloaded, and a portal or a weapon could otherwise fill the memory. Whoever makes a robot or a
    /// bullet asks first. Wrecks and pending objects count.
    static constexpr int MAX_ROBOTS = 128;
    static constexpr int MAX_BULLETS = 2048;
    [[nodiscard]] bool hasRoomForRobot() const;
    /// Each robot has an equal share of the bullets, so one whose bullets never end stops only its own fire.
    [[nodiscard]] bool hasRoomForBullet(int ownerId) const;

    void addObject(BaseObject* object);

    // The passes of one battle step.

    void preUpdate();
    /// Every live object's `update`, and then every one's `doActions`.
    void update(float dt);
    void updateAnimationOnly(float dt);
    /// Removes the objects whose `toRemove` is set.
    void postUpdate();
    void clearAll();
    /// At least the count of living robots of the team that are live: those that were when the step's `update` began,
    /// or `UNCOUNTED`. Robots join only at `preUpdate`.
    static constexpr int UNCOUNTED = std::numeric_limits<int>::max();
    [[nodiscard]] int livingRobotCount(int team) const;
    /// Has nothing to do: the collision world keeps the objects indexed as they move.
    void updateQuadtree() {}

    // Live and pending objects.

    [[nodiscard]] bool isAllEnemiesDead(int team) const;
    [[nodiscard]] bool isMyTeamDead(int team) const;
    [[nodiscard]] BaseObject* getObjectRaw(int id) const;
    [[nodiscard]] BaseRobot* getRobotByGroup(int team) const;
    int getRobotsByGroup(ObjectList& out, int team) const;
    int getBuilds(ObjectList& out) const;
    /// The robots of every team.
    [[nodiscard]] std::vector<BaseRobot*> robots() const;

    // Live objects only.

    [[nodiscard]] BaseObject* getObject(int id) const;
    /// The objects whose own circle touches this one. Entries that `out` already holds are put to the same test.
    int getObjectsInRange(ObjectList& out, engine::Vec2 centre, float radius) const;
    /// The robots, living or not, that `getObjectsInRange` finds, in its order, without a look at other objects.
    int getRobotsInRange(ObjectList& out, engine::Vec2 centre, float radius) const;
    /// A robot found, and its place in an order of all robots that `robotListing` names, or `NO_PLACE`.
    struct PlacedObject {
        BaseObject* object;
        int place;
    };
    static constexpr int NO_PLACE = -1;
    /// The same with their places, which rise along the list.
    int getRobotsInRange(std::vector<PlacedObject>& out, engine::Vec2 centre, float radius) const;
    /// Changes whenever a place that `getRobotsInRange` gives may come to stand for another robot.
    [[nodiscard]] unsigned robotListing() const;
    int getObjectsInRect(ObjectList& out, const AABB2D& box) const;
    /// Null when no living robot is in range; of two equally near, the one that the query finds first.
    [[nodiscard]] BaseRobot* getNearestRobotInRange(engine::Vec2 centre, float radius) const;
    /// `NO_POINT` when no living robot is in range.
    [[nodiscard]] engine::Vec2 getNearestRobotPosInRange(engine::Vec2 centre, float radius) const;
    /// The object's move direction mirrored at an obstacle that it touches and is heading for; else (0, 0).
    [[nodiscard]] engine::Vec2 getObstacleReflection(const BaseObject* object) const;

    /// Hurts the objects of other teams than the source's; `targets` is a set of `DamageTargets`.
    void rangeDamage(engine::Vec2 centre, float radius, float damage, BaseObject* source, unsigned targets) const;
    void lineDamage(engine::Vec2 from, engine::Vec2 to, float width, float damage, BaseObject* source,
                    unsigned targets) const;

private:
    static int keepInRange(ObjectList& out, engine::Vec2 centre, float radius);
    template <class Test>
    [[nodiscard]] BaseObject* findFirst(Test test) const;
    template <class Test>
    int collect(ObjectList& out, Test test) const;
    template <class Test>
    [[nodiscard]] bool hasFewerThan(int limit, Test test) const;

    engine::RefPtr<engine::Node> parent_;
    ObjectList live_; ///< In order of id.
    ObjectList pending_;
    int nextObjectId_ = 1;
    std::vector<int> livingRobots_; ///< By team, as the step's `update` began.
};

} // namespace vq
