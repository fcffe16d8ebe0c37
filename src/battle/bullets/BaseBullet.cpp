/*
 * Moves a bullet in a straight line and decides where its flight ends. Each step plans a `Flight`
 * whose end is cut short in turn by range, wall and target; only then does the bullet move and
 * show its ending. Every stop goes through `stopAt`, which marks the bullet for removal. Targets
 * come from the collision world in the data store, blast damage goes through the object registry,
 * and map and registry must both exist while bullets fly.
 */
#include "battle/bullets/BaseBullet.h"

#include "battle/EffectManager.h"
#include "battle/collision/SimpleWorld.h"
#include "battle/map/MapManager.h"
#include "battle/objects/ObjectManager.h"
#include "core/DataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"

#include <cmath>
#include <limits>

using namespace engine;

namespace vq {

namespace {

constexpr float BLAST_RADIUS = 160;
constexpr int BLAST_FRAMES = 10;
// Ten frames of 0.05 s make a blast of half a second.
constexpr float BLAST_SECONDS_PER_FRAME = 0.05f;

constexpr int FEWEST_SPARKS = 5;
constexpr int MOST_SPARKS = 10;
constexpr int BLAST_SPARKS = 20;
constexpr float SPARK_SPREAD_DEGREES = 360;

constexpr std::array HIT_SOUNDS{SOUND_ROBOT_HIT_1, SOUND_ROBOT_HIT_2};
constexpr std::array BLAST_SOUNDS{SOUND_EXPLODE_2, SOUND_EXPLODE_3};

/// The screen that a bullet which has left the map flies on until it is lost: the whole map shown in the middle of
/// 1280 by 720 points. It is the same whatever the window, the zoom or the pan, so that no battle depends on them.
constexpr Size BULLET_SCREEN{1280, 720};

// Maps the point as if the whole map were fitted into the screen. A map of 1280 by 1440 is halved
// and moved 320 to the right: a point at x = -600 lands at 20 and is still on the screen, one at
// -700 lands at -30 and is off it.
bool isOnBulletScreen(Vec2 point, Size map) {
    const float scale = std::min(BULLET_SCREEN.width / map.width, BULLET_SCREEN.height / map.height);
    const Vec2 corner{std::round((BULLET_SCREEN.width - map.width * scale) / 2),
                      std::round((BULLET_SCREEN.height - map.height * scale) / 2)};
    return Rect({}, BULLET_SCREEN).contains(point * scale + corner);
}

void playHitSound() {
    playSound(sharedRandom().pick(HIT_SOUNDS));
}

void showBlast(Vec2 position) {
    auto frames = SpriteFrame::numbered("range_damage_1_", 0, BLAST_FRAMES - 1);
    Sprite* blast = Sprite::create(frames.front().get());
    blast->scaleToWidth(2 * BLAST_RADIUS);
    blast->setPosition(position);
    EffectManager::getInstance()->addSimpleEffect(blast, animateFrames(std::move(frames), BLAST_SECONDS_PER_FRAME));
}

} // namespace

BaseBullet::BaseBullet() {
    kind = OBJECT_BULLET;
    hitCategory = HIT_BULLET;
}

// `direction` should have length 1, because speed and range are multiplied by it. The muzzle is
// kept as `origin`, from which the range and the nearest target are measured.
void BaseBullet::launch(Vec2 muzzle, Vec2 direction) {
    moveDirection = direction;
    origin = muzzle;
    setPosition(muzzle);
    updateSpriteRotation();
}

void BaseBullet::updateSpriteRotation() {
    if (mainNode)
        mainNode->setRotation(-toDegrees(moveDirection.angle()));
}

void BaseBullet::doActions(float dt) {
    if (speed <= 0 || moveDirection == Vec2{})
        return;

    // At a speed of 600, a step of 1/60 s covers 10 points.
    Flight flight{.end = position() + moveDirection * (speed * dt)};
    stopAtRange(flight);
    if (isLost(flight.end))
        toRemove = true;
    // The target comes after the wall and is searched for only up to the shortened end, so a
    // bullet cannot reach an object far behind a wall.
    stopAtWall(flight);
    stopAtTarget(flight);
    setPosition(flight.end);

    // Both endings use `position()`, so the bullet has to be moved first.
    if (flight.impact && !flight.showsOwnEnding)
        playHitEffect(dt);
    if (flight.impact && explosive)
        explode();
}

// A range of 0 or less means no limit. With a range of 100 and steps of 30 the sum reaches 120 in
// the fourth step, and the bullet is set back to 100 from its origin. Reaching the range counts as
// an impact, so an explosive bullet goes off there.
void BaseBullet::stopAtRange(Flight& flight) {
    if (range <= 0)
        return;
    travelled_ += position().distance(flight.end);
    if (travelled_ >= range) {
        flight.impact = true;
        stopAt(flight, origin + moveDirection * range);
    }
}

// Being off the map is not enough: the bullet flies on while it is still on the fixed screen.
bool BaseBullet::isLost(Vec2 point) const {
    const MapManager& map = *MapManager::_instance;
    return map.isOutOfMap(point) && !isOnBulletScreen(point, map.mapPixelSize);
}

void BaseBullet::stopAtWall(Flight& flight) {
    const MapManager& map = *MapManager::_instance;
    const Tile last = map.tileCoordForPosition(flight.end);
    const Tile wall = map.getCollidedTilePosition(map.tileCoordForPosition(position()), last, true);
    // The last tile is also the answer for a free line, so it has to be looked at.
    if (wall == last && map.getTileMetaFlag(last) != META_WALL)
        return;
    flight.impact = true;
    // A true answer suppresses the common hit effect, but not the explosion of an explosive
    // bullet.
    flight.showsOwnEnding = destroyCallback();
    // Half a tile back from the wall tile's centre; in level flight that is the tile's near edge.
    stopAt(flight, map.positionForTileCoord(wall) - moveDirection * map.halfTileInPoints.width);
}

// An explosive bullet does not call `hurt`, because its damage comes from `explode` and would
// otherwise strike the target twice.
void BaseBullet::stopAtTarget(Flight& flight) {
    BaseObject* target = findTarget(flight.end);
    if (!target)
        return;
    // An object that takes the hit shows an effect of its own.
    if (explosive || !target->hurt(damage, moveDirection, this))
        flight.impact = true;
    // Ends inside the target's outline: with a radius of 40, the bullet stops 20 points short of
    // the centre.
    stopAt(flight, target->position() - moveDirection * (target->radius / 2));
}

void BaseBullet::stopAt(Flight& flight, Vec2 point) {
    flight.end = point;
    toRemove = true;
    playHitSound();
}

// Picks the touched object nearest to the muzzle, not to the bullet. Squared distances give the
// same order without a root.
BaseObject* BaseBullet::findTarget(Vec2 end) const {
    // One list serves all bullets, which would otherwise each allocate their own.
    static ObjectList touched;
    // Still holds what the last bullet touched. The list is finished with before the target is
    // hurt, so no two searches use it at once.
    touched.clear();
    DataManager::getInstance()->battleWorld->tree.querySegment(position(), end, radius, touched);

    BaseObject* first = nullptr;
    float shortest = std::numeric_limits<float>::max();
    for (BaseObject* object : touched) {
        const float distanceSquared = (object->position() - origin).lengthSquared();
        if (distanceSquared < shortest && canHit(*object)) {
            shortest = distanceSquared;
            first = object;
        }
    }
    return first;
}

// The bullet's owner and its whole team are passed through. `targetKinds` decides only about
// robots; an obstacle stops the bullet unless it reflects bullets.
bool BaseBullet::canHit(const BaseObject& object) const {
    if (object.isDead || object.objectId == 0 || object.objectId == ownerId || object.team == team)
        return false;
    if (object.kind == OBJECT_ROBOT)
        return (targetKinds & DAMAGE_ROBOTS) != 0;
    return object.kind == OBJECT_OBSTACLE && !object.reflectsBullets;
}

void BaseBullet::playHitEffect(float dt) {
    EffectManager* effects = EffectManager::getInstance();
    effects->addHitEffect(position());
    // The reflection is asked for one step beyond the impact, where the bullet would have gone,
    // and gives the sparks their angle.
    const Vec2 bounce = MapManager::_instance->getWallReflection(this, position() + moveDirection * (speed * dt));
    const int sparks = explosive ? BLAST_SPARKS : sharedRandom().between(FEWEST_SPARKS, MOST_SPARKS);
    effects->addSparkEffect(position(), sparks, EffectManager::HIT_SPARK_SPEED, toDegrees(bounce.angle()),
                            SPARK_SPREAD_DEGREES);
}

// The blast is centred on where the bullet stopped and keeps to the bullet's own `targetKinds`.
void BaseBullet::explode() {
    ObjectManager::_instance->rangeDamage(position(), BLAST_RADIUS, damage, this, targetKinds);
    showBlast(position());
    playSound(sharedRandom().pick(BLAST_SOUNDS));
}

} // namespace vq
