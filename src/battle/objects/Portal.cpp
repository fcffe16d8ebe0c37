/*
 * Works through a list of timed entries and registers one robot for each. `setSequence` fills the
 * list and shows the first count; from then on `doActions` moves the clock. As an entry runs out,
 * `announceSpawn` plays the flare, `spawnRobot` creates the robot and `advanceSequence` picks the
 * next entry. The clock, the entry index and two flags carry the progress from step to step.
 */
#include "battle/objects/Portal.h"

#include "battle/map/MapManager.h"
#include "battle/objects/ObjectManager.h"
#include "battle/robots/RobotZero.h"
#include "core/sound/SoundManager.h"
#include "core/text/Fonts.h"
#include "engine/base/Strings.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

namespace vq {

using namespace engine;
using Play = SkeletonNode::Play;

namespace {

/// How long before a robot arrives the portal flares up.
constexpr float BORN_LEAD_SECONDS = 0.25f;
constexpr float MIX_SECONDS = 0.2f;

} // namespace

bool Portal::init(int owner) {
    BaseBuilding::init(owner);
    autoDepth = false;
    build(BUILDING_PORTAL, fmt::format("anims/portal{}", MapManager::_instance->buildingThemeNumber()), 1.2f);
    skeleton->setMix(animationName("normal"), animationName("off"), MIX_SECONDS);
    skeleton->setMix(animationName("born"), animationName("off"), MIX_SECONDS);
    skeleton->setAnimation(animationName("normal"), Play::LOOP);

    countdownLabel = Label::create("", LATIN_BOLD_FACE.name, 50);
    countdownLabel->setTextColor(Color4::of(colors::WHITE, 192));
    countdownLabel->setPosition({2, 12});
    addChild(countdownLabel, 1);
    return true;
}

std::string Portal::animationName(std::string_view phase) const {
    return fmt::format("{}-{}", team == TEAM_PLAYER ? "green" : "red", phase);
}

void Portal::setSequence(std::string_view text) {
    const std::vector<float> numbers = numberList(text);
    spawnSequence_.clear();
    entryIndex_ = 0;
    for (std::size_t i = 0; i + 3 <= numbers.size(); i += 3)
        spawnSequence_.push_back({numbers[i], saturateToInt(numbers[i + 1]), saturateToInt(numbers[i + 2])});
    // The player plans round the first wave before the battle starts, so its count is shown from the first: the
    // whole seconds that it will take.
    showCountdown(spawnSequence_.empty() ? 0 : saturateToInt(std::ceil(secondsLeft())));
}

void Portal::doActions(float dt) {
    // Leaving before the clock moves is what makes it stand still without room. The test for an
    // empty list also protects `secondsLeft`, which reads the current entry.
    if (spawnSequence_.empty() || sequenceDone_ || !ObjectManager::_instance->hasRoomForRobot())
        return;
    spawnTimer_ += dt;
    if (secondsLeft() <= 0) {
        spawnRobot(spawnSequence_[entryIndex_]);
        advanceSequence();
    } else if (!bornPlayed_ && secondsLeft() < BORN_LEAD_SECONDS) {
        announceSpawn();
    }
    // Rounding down and adding 1 keeps the label from showing 0 while the portal waits: 2.98
    // seconds left show 3, and 0.2 show 1.
    showCountdown(saturateToInt(std::floor(secondsLeft()) + 1));
}

void Portal::showCountdown(int seconds) {
    countdownLabel->setText(seconds > 0 && !sequenceDone_ ? std::to_string(seconds) : "");
}

void Portal::spawnRobot(const Spawn& spawn) {
    BaseRobot* robot = RobotZero::create(spawn.configId, team, spawn.robotIndex, true);
    if (!robot)
        return;
    robot->face(Vec2::fromAngle(spawnVector.angle()));
    robot->spawnDelay = 0;
    robot->setPosition(position());
    ObjectManager::_instance->addObject(robot);
}

void Portal::advanceSequence() {
    // Subtracting the delay instead of setting the clock to 0 keeps the overshoot. A clock of 5.02
    // after a delay of 5 goes on from 0.02, so the rhythm does not drift.
    spawnTimer_ -= spawnSequence_[entryIndex_].delay;
    bornPlayed_ = false;
    // With three entries the index runs 0, 1, 2 and back to 0. Being at 0 again means that the
    // list has been played through, which ends it unless it loops.
    entryIndex_ = (entryIndex_ + 1) % spawnSequence_.size();
    sequenceDone_ = entryIndex_ == 0 && !loopSequence;
    if (sequenceDone_)
        skeleton->queueAnimation(animationName("off"), Play::ONCE);
}

void Portal::announceSpawn() {
    // Stops the flare from starting anew in each step of the lead time; `advanceSequence` clears
    // it for the next entry.
    bornPlayed_ = true;
    skeleton->setAnimation(animationName("born"), Play::ONCE);
    skeleton->queueAnimation(animationName("normal"), Play::LOOP);
    playSound(SOUND_PORTAL_BORN_1);
}

} // namespace vq
