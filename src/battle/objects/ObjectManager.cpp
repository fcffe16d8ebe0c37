/*
 * Keeps a battle's objects in a pending and a live list, steps them, and answers searches among
 * them. In a step, `preUpdate` numbers the pending objects and makes them live, `update` runs
 * them, and `postUpdate` takes the marked ones off the map. `addObject` touches only the pending
 * list, so an object may add others while the live list is being walked. Searches by kind, team or
 * id scan the lists; searches by place ask the collision world's tree and then filter its answer.
 * The damage methods work on such a search by place.
 */
#include "battle/objects/ObjectManager.h"

#include "battle/bullets/BaseBullet.h"
#include "battle/collision/SimpleWorld.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"

namespace vq {

using namespace engine;

namespace {

DynamicTree& tree() {
    return DataManager::getInstance()->battleWorld->tree;
}

// `preUpdate` hands out ids from 1 upwards, so 0 marks an object that is still pending. Searches
// through the tree need this test to leave pending objects out.
bool isLive(const BaseObject* object) {
    return object->objectId != 0;
}

// Two circles touch when their centres are no farther apart than the sum of the radii: with a
// radius of 100, an object of radius 20 still counts at a distance of 120.
bool isInRange(const BaseObject* object, Vec2 centre, float radius) {
    return isLive(object) && !(centre.distance(object->position()) > radius + object->radius);
}

auto ofKind(ObjectKind kind) {
    return [kind](const BaseObject* object) { return object->kind == kind; };
}

auto robotOfTeam(int team) {
    return [team](const BaseObject* object) { return object->kind == OBJECT_ROBOT && object->team == team; };
}

// The object's mask must share a bit with the source's category. An object whose mask is
// `HIT_WALL` (2) ignores a source of category `HIT_BULLET` (1), since 2 & 1 is 0, and a source of
// category 0 damages nothing.
bool canDamage(const BaseObject& source, const BaseObject& object, unsigned targets) {
    if (!isLive(&object) || object.isDead || object.team == source.team || !(object.hitMask & source.hitCategory))
        return false;
    // `DAMAGE_ALL` is compared as a whole because it also reaches kinds that have no bit of their
    // own, such as buildings. Both named bits together (3) still reach only robots and obstacles.
    return targets == DAMAGE_ALL || (object.kind == OBJECT_ROBOT && (targets & DAMAGE_ROBOTS)) ||
           (object.kind == OBJECT_OBSTACLE && (targets & DAMAGE_OBSTACLES));
}

void takeOffMap(BaseObject* object) {
    // An object of a scene that was never shown does not hear that it leaves.
    object->removeBody();
    object->removeFromParent();
}

} // namespace

ObjectManager::ObjectManager(Node* parent) : LiveInstance(this), parent_(parent) {}

ObjectManager::~ObjectManager() = default;

// Goes through the live list before the pending one, so of several matches the one registered
// first is returned.
template <class Test>
BaseObject* ObjectManager::findFirst(Test test) const {
    for (const ObjectList* list : {&live_, &pending_})
        if (const auto found = std::ranges::find_if(*list, test); found != list->end())
            return *found;
    return nullptr;
}

// Appends to `out`, so the result also counts what the list held before: two old entries and three
// matches give 5.
template <class Test>
int ObjectManager::collect(ObjectList& out, Test test) const {
    for (const ObjectList* list : {&live_, &pending_})
        std::ranges::copy_if(*list, std::back_inserter(out), test);
    return static_cast<int>(out.size());
}

// When all objects together are below the limit, those that pass the test must be too, and the
// lists need not be scanned.
template <class Test>
bool ObjectManager::hasFewerThan(int limit, Test test) const {
    return std::ssize(live_) + std::ssize(pending_) < limit ||
           std::ranges::count_if(live_, test) + std::ranges::count_if(pending_, test) < limit;
}

bool ObjectManager::hasRoomForRobot() const {
    return hasFewerThan(MAX_ROBOTS, ofKind(OBJECT_ROBOT));
}

bool ObjectManager::hasRoomForBullet(int ownerId) const {
    const auto robotCount =
        std::ranges::count_if(live_, ofKind(OBJECT_ROBOT)) + std::ranges::count_if(pending_, ofKind(OBJECT_ROBOT));
    // With 8 robots each may have 2048 / 8 = 256 bullets. The lower bound of 1 avoids a division
    // by zero when no robot is registered.
    const int share = MAX_BULLETS / static_cast<int>(std::max<std::ptrdiff_t>(robotCount, 1));
    // The total needs its own test because shares shrink as robots join. If a lone robot has 2000
    // bullets out and a second arrives, the newcomer's share is 1024, but only 48 more fit.
    return hasFewerThan(MAX_BULLETS, ofKind(OBJECT_BULLET)) && hasFewerThan(share, [ownerId](const BaseObject* object) {
               return object->kind == OBJECT_BULLET && static_cast<const BaseBullet*>(object)->ownerId == ownerId;
           });
}

void ObjectManager::addObject(BaseObject* object) {
    pending_.push_back(object);
    parent_->addChild(object);
}

// Ids only rise and objects are appended, which keeps `live_` sorted by id. `getObject` searches
// by halves and would miss objects if this order were broken.
void ObjectManager::preUpdate() {
    for (BaseObject* object : pending_) {
        object->objectId = nextObjectId_++;
        live_.push_back(object);
    }
    pending_.clear();
}

void ObjectManager::update(float dt) {
    // Clears the counts but keeps the length, so a team whose robots have all died reads 0 and not
    // `UNCOUNTED`.
    std::ranges::fill(livingRobots_, 0);
    for (const BaseObject* object : live_) {
        if (object->kind != OBJECT_ROBOT || object->isDead || object->team < 0)
            continue;
        // The team number is the index, which is why negative teams are skipped above. Team 3 in
        // an empty list makes it four long, with the new counts at 0.
        if (object->team >= std::ssize(livingRobots_))
            livingRobots_.resize(object->team + 1);
        ++livingRobots_[object->team];
    }
    // Two separate loops, so that whatever an object does in `doActions` is based on the updated
    // state of all the others, wherever they stand in the list.
    for (BaseObject* object : live_)
        object->update(dt);
    for (BaseObject* object : live_)
        object->doActions(dt);
}

void ObjectManager::updateAnimationOnly(float dt) {
    for (BaseObject* object : live_)
        if (object->kind == OBJECT_ROBOT)
            static_cast<BaseRobot*>(object)->updateAnimation(dt);
}

void ObjectManager::postUpdate() {
    for (BaseObject* object : live_)
        if (object->toRemove)
            takeOffMap(object);
    std::erase_if(live_, [](const BaseObject* object) { return object->toRemove; });
}

void ObjectManager::clearAll() {
    // Each list is emptied before its objects leave, so a search made while they are being removed
    // does not find them in it.
    std::ranges::for_each(std::exchange(live_, {}), takeOffMap);
    std::ranges::for_each(std::exchange(pending_, {}), takeOffMap);
    // Numbering starts again, so an id remembered from before the call may later name a different
    // object.
    nextObjectId_ = 1;
}

// Pending robots count as well, so one added in this step already keeps its side alive. With no
// robots at all the answer is true.
bool ObjectManager::isAllEnemiesDead(int team) const {
    return !findFirst([team](BaseObject* object) { return asLivingRobot(object) && object->team != team; });
}

bool ObjectManager::isMyTeamDead(int team) const {
    return !findFirst([team](BaseObject* object) { return asLivingRobot(object) && object->team == team; });
}

// A negative team, or one beyond the counted range, gives the largest int, which still holds as an
// upper bound on the number alive.
int ObjectManager::livingRobotCount(int team) const {
    return team >= 0 && team < std::ssize(livingRobots_) ? livingRobots_[team] : UNCOUNTED;
}

BaseObject* ObjectManager::getObject(int id) const {
    // Finds the first id that is not below the wanted one. Removals leave gaps, hence the
    // comparison after it: among the ids 3, 5 and 9 a search for 6 stops at 9 and gives null.
    const auto found = std::ranges::lower_bound(live_, id, {}, &BaseObject::objectId);
    return found != live_.end() && (*found)->objectId == id ? *found : nullptr;
}

// Pending objects all have id 0, so asking for 0 gives the first of them, whereas `getObject`
// gives null.
BaseObject* ObjectManager::getObjectRaw(int id) const {
    return findFirst([id](const BaseObject* object) { return object->objectId == id; });
}

BaseRobot* ObjectManager::getRobotByGroup(int team) const {
    return static_cast<BaseRobot*>(findFirst(robotOfTeam(team)));
}

int ObjectManager::getRobotsByGroup(ObjectList& out, int team) const {
    return collect(out, robotOfTeam(team));
}

int ObjectManager::getBuilds(ObjectList& out) const {
    return collect(out, ofKind(OBJECT_BUILDING));
}

std::vector<BaseRobot*> ObjectManager::robots() const {
    std::vector<BaseRobot*> robots;
    for (const ObjectList* list : {&live_, &pending_})
        for (BaseObject* object : *list)
            if (object->kind == OBJECT_ROBOT)
                robots.push_back(static_cast<BaseRobot*>(object));
    return robots;
}

int ObjectManager::getObjectsInRange(ObjectList& out, Vec2 centre, float radius) const {
    tree().query(AABB2D::around(centre, radius), out);
    return keepInRange(out, centre, radius);
}

int ObjectManager::getRobotsInRange(ObjectList& out, Vec2 centre, float radius) const {
    // Every robot looks round in each step, and nothing joins the tree or leaves it in between.
    tree().queryTagged(AABB2D::around(centre, radius), out, bodyTagOf(OBJECT_ROBOT));
    return keepInRange(out, centre, radius);
}

int ObjectManager::getRobotsInRange(std::vector<PlacedObject>& out, Vec2 centre, float radius) const {
    // Places are passed on from the tree unchanged, so both constants for "no place" must have the
    // same value.
    static_assert(NO_PLACE == DynamicTree::NO_PLACE);
    tree().visitTagged<BaseObject*>(AABB2D::around(centre, radius), bodyTagOf(OBJECT_ROBOT),
                                    [&](BaseObject* object, int place) {
                                        if (isInRange(object, centre, radius))
                                            out.push_back({object, place});
                                    });
    return static_cast<int>(out.size());
}

unsigned ObjectManager::robotListing() const {
    return tree().taggedListing();
}

// The tree is asked with a box, so it can return objects near a corner whose circles do not reach
// the search circle. They are dropped here, together with pending ones.
int ObjectManager::keepInRange(ObjectList& out, Vec2 centre, float radius) {
    std::erase_if(out, [&](const BaseObject* object) { return !isInRange(object, centre, radius); });
    return static_cast<int>(out.size());
}

int ObjectManager::getObjectsInRect(ObjectList& out, const AABB2D& box) const {
    tree().query(box, out);
    std::erase_if(out, std::not_fn(isLive));
    return static_cast<int>(out.size());
}

BaseRobot* ObjectManager::getNearestRobotInRange(Vec2 centre, float radius) const {
    ObjectList nearby;
    getObjectsInRange(nearby, centre, radius);
    // After this only living robots are left, which the cast to `BaseRobot` below relies on.
    std::erase_if(nearby, std::not_fn(asLivingRobot));
    const auto nearest = std::ranges::min_element(
        nearby, {}, [centre](const BaseObject* robot) { return (robot->position() - centre).lengthSquared(); });
    return nearest != nearby.end() ? static_cast<BaseRobot*>(*nearest) : nullptr;
}

Vec2 ObjectManager::getNearestRobotPosInRange(Vec2 centre, float radius) const {
    const BaseRobot* robot = getNearestRobotInRange(centre, radius);
    return robot ? robot->position() : NO_POINT;
}

Vec2 ObjectManager::getObstacleReflection(const BaseObject* object) const {
    ObjectList nearby;
    getObjectsInRange(nearby, object->position(), object->radius);
    const auto obstacle = std::ranges::find_if(
        nearby, [](const BaseObject* other) { return other->kind == OBJECT_OBSTACLE && !other->isDead; });
    if (obstacle == nearby.end())
        return {};
    // Twice the part of the movement that points at the obstacle is taken away. With the obstacle
    // straight to the right, (3, 4) has an approach of 3 and becomes (-3, 4), at the same speed. A
    // negative approach means that the object is already leaving, and turning it again would send
    // it back in.
    const Vec2 inward = ((*obstacle)->position() - object->position()).normalized();
    const float approach = object->moveDirection.dot(inward);
    return approach >= 0 ? object->moveDirection - inward * (2 * approach) : Vec2{};
}

// The objects are collected first and each is tested just before its own hit, so one that an
// earlier hit has killed is passed over. `source` must not be null, since the test reads its team
// and category.
void ObjectManager::rangeDamage(Vec2 centre, float radius, float damage, BaseObject* source, unsigned targets) const {
    ObjectList reached;
    getObjectsInRange(reached, centre, radius);
    for (BaseObject* object : reached)
        if (canDamage(*source, *object, targets))
            object->hurt(damage, (object->position() - centre).normalized(), source);
}

void ObjectManager::lineDamage(Vec2 from, Vec2 to, float width, float damage, BaseObject* source,
                               unsigned targets) const {
    ObjectList reached;
    tree().querySegment(from, to, width, reached);
    for (BaseObject* object : reached)
        if (canDamage(*source, *object, targets))
            object->hurt(damage, (from - to).normalized(), source);
}

} // namespace vq
