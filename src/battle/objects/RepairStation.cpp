/*
 * Heals damaged robots of its own team within range and draws an electric beam to each. `update`
 * collects the objects in range and `doActions` heals from that list, aims the beams, drops those
 * not aimed in this step and keeps the sound going while any remain. The beams are kept by robot
 * id between steps.
 */
#include "battle/objects/RepairStation.h"

#include "battle/map/MapManager.h"
#include "battle/models/BaseModel.h"
#include "battle/objects/ObjectManager.h"
#include "battle/robots/BaseRobot.h"
#include "core/sound/SoundManager.h"
#include "effects/strips/Electricity.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace vq {

using namespace engine;

namespace {

constexpr Vec2 BEAM_START{0, 50};
constexpr float BEAM_FADE_SECONDS = 0.1f;
/// A robot must overlap the range circle by this many points.
constexpr float RANGE_INSET = 5;
constexpr float SOUND_INTERVAL = 1;

} // namespace

bool RepairStation::init(int owner) {
    BaseBuilding::init(owner);
    build(BUILDING_REPAIR_STATION, team == TEAM_PLAYER ? "anims/Repair_Station1" : "anims/Repair_Station2", 0.9f);
    skeleton->setAnimation(std::to_string(MapManager::_instance->buildingThemeNumber()), SkeletonNode::Play::LOOP);
    return true;
}

RepairStation::~RepairStation() {
    stopSound();
}

float RepairStation::rangeInPoints() const {
    return repairRange_ * MapManager::_instance->tileSizeInPoints.width;
}

// The circle is not carried along by the station, so it is placed here and moved again in
// `setPosition`. A new range replaces the old circle.
void RepairStation::setRange(float tiles) {
    repairRange_ = tiles;
    if (rangeCircle_)
        rangeCircle_->removeFromParent();
    rangeCircle_ = MapManager::_instance->addRangeCircle(team, rangeInPoints());
    rangeCircle_->setPosition(position());
}

void RepairStation::setPosition(Vec2 position) {
    BaseBuilding::setPosition(position);
    if (rangeCircle_)
        rangeCircle_->setPosition(position);
}

void RepairStation::update(float dt) {
    BaseBuilding::update(dt);
    // The search appends and also tests the entries already there, so the last step's pointers
    // must go first; their objects may no longer exist.
    robotsInRange_.clear();
    ObjectManager::_instance->getObjectsInRange(robotsInRange_, position(), rangeInPoints() - RANGE_INSET);
}

void RepairStation::doActions(float dt) {
    for (BaseObject* object : robotsInRange_) {
        if (BaseRobot* robot = asLivingRobot(object); robot && robot->team == team && robot->hp < robot->maxHp) {
            robot->addHp(repairRate * dt);
            robot->refreshHpBar();
            aimBeam(*robot);
        }
    }
    dropUnusedBeams();
    updateSound(dt);
}

void RepairStation::aimBeam(const BaseRobot& robot) {
    // The first access makes an empty entry, and the missing strip then shows that a beam has to
    // be built.
    Beam& beam = beams_[robot.objectId];
    if (!beam.strip) {
        beam.strip = Electricity::create(0, 0, team);
        beam.strip->setPosition(BEAM_START);
        beam.strip->setOpacity(0);
        beam.strip->runAction(act::fadeIn(BEAM_FADE_SECONDS));
        addChild(beam.strip);
    }
    // The vector from the beam's start to the middle of the robot's height. For a station at (100,
    // 100) and a robot at (300, 100) with a model 100 high, it is (300, 150) - (100, 150) = (200,
    // 0).
    const Vec2 reach = robot.position() + Vec2{0, robot.model->modelSize.height / 2} - (position() + BEAM_START);
    beam.strip->angle = reach.angle();
    beam.strip->length = reach.length();
    beam.inUse = true;
}

void RepairStation::dropUnusedBeams() {
    for (auto entry = beams_.begin(); entry != beams_.end();) {
        Beam& beam = entry->second;
        // Reads the mark and clears it in one go, so a beam lasts only if `aimBeam` sets it again
        // in the next step.
        if (std::exchange(beam.inUse, false)) {
            ++entry;
        } else {
            beam.strip->runAction(act::sequence({act::fadeOut(BEAM_FADE_SECONDS), act::removeSelf()}));
            // The entry goes at once while its strip fades out by itself, so a robot that needs
            // repair again meanwhile gets a new strip.
            entry = beams_.erase(entry);
        }
    }
}

void RepairStation::updateSound(float dt) {
    if (beams_.empty()) {
        stopSound();
        soundTimer_ = 0;
    } else if (soundTimer_ > 0) {
        soundTimer_ -= dt;
    } else {
        // The first beam starts the sound immediately. With steps of 0.25 seconds, four steps use
        // up the interval and the fifth starts it again.
        stopSound();
        soundTimer_ = SOUND_INTERVAL;
        workSound_ = playSound(SOUND_RECOVERY_WORK_1);
    }
}

void RepairStation::stopSound() {
    // The destructor comes here too, when the sound manager may already be gone. Emptying the
    // handle keeps a second call from stopping the same sound again.
    if (workSound_ && SoundManager::hasInstance())
        SoundManager::getInstance()->stopSound(std::exchange(workSound_, {}));
}

} // namespace vq
