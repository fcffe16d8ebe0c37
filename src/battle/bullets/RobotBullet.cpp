/*
 * Sets up a robot's shot from its bullet id and turns the picture of one id as it flies. `init`
 * gives every id the same stats and `BaseBullet` does the rest.
 */
#include "battle/bullets/RobotBullet.h"

#include "core/DataManager.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace vq {

namespace {

constexpr float RADIUS = 14;
constexpr float DEFAULT_DAMAGE = 1;
constexpr float DEFAULT_SPEED = 390;
constexpr float SPIN_DEGREES_PER_SECOND = 1300;

} // namespace

bool RobotBullet::exists(int bulletId) {
    return bulletId >= 0 && bulletId < std::ssize(DataManager::getInstance()->bulletNames);
}

bool RobotBullet::init(int id) {
    // An id without a name stops here, before it is used as an index below.
    if (!BaseBullet::init() || !exists(id))
        return false;

    bulletId = id;
    explosive = id == EXPLOSIVE_ID;
    targetKinds = DAMAGE_ROBOTS | DAMAGE_OBSTACLES;
    canCrossBarrier = true;
    damage = DEFAULT_DAMAGE;
    speed = DEFAULT_SPEED;
    radius = RADIUS;

    mainNode = Sprite::create("bullets/" + DataManager::getInstance()->bulletNames[id]);
    addChild(mainNode);
    createCircleBody();
    return true;
}

void RobotBullet::update(float dt) {
    // A `dt` of 0.01 turns the picture by 13 degrees.
    if (bulletId == SPINNING_ID)
        mainNode->setRotation(mainNode->rotation() + SPIN_DEGREES_PER_SECOND * dt);
    BaseBullet::update(dt);
}

} // namespace vq
