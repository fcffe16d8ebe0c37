/*
 * Builds a robot, leads its parts through a step and carries damage through to death.
 * `loadAttributes` has to run before `afterInit`, which reads the sight radius. In a step,
 * `update` lets the program give orders to the movement and weapon parts, and `doActions` then
 * carries them out. A hit goes from `hurt` through `setHp` to `dead`, which tells the other
 * robots, the battle layer and the view. The battle layer and the object manager may be null, so a
 * robot also works outside a battle.
 */
#include "battle/robots/BaseRobot.h"

#include "battle/BattleLayer.h"
#include "battle/BattleView.h"
#include "battle/EffectManager.h"
#include "battle/control/PCController.h"
#include "battle/objects/ObjectManager.h"
#include "battle/program/ProgramDocument.h"
#include "core/DataManager.h"
#include "core/text/Fonts.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

using namespace engine;

namespace vq {

namespace {

/// How far above the bottom of its circle a robot's feet are, in points.
constexpr float FOOT_INSET = 2;
constexpr float HURT_FLASH_SECONDS = 0.1f;

/// A hit throws this many to twice as many sparks for each point of damage.
constexpr float SPARKS_PER_DAMAGE = 5;
constexpr float SPARK_SPREAD_DEGREES = 120;

// Without a battle layer no battle counts as over, so robots there keep thinking.
bool isBattleOver() {
    return BattleLayer::_instance && BattleLayer::_instance->isOver();
}

void floatDamageNumber(float damage, Vec2 position) {
    Label* number = Label::create(fmt::format("{:g}", -damage), LATIN_TITLE_FACE.name, 32);
    number->setTextColor(colors::RED);
    number->setOutline(Color4::of(colors::WHITE), 2);
    number->setPosition(position);
    EffectManager::getInstance()->addNodeEffect(number, act::moveBy(0.6f, {0, 50}));
}

} // namespace

bool BaseRobot::init() {
    if (!BaseObject::init())
        return false;
    animState = ANIM_IDLE;
    marks.build(team);
    return true;
}

void BaseRobot::loadAttributes(std::string_view text) {
    RobotAttributes attributes = RobotAttributes::parse(text);
    maxHp = attributes.maxHp;
    hp = maxHp;
    speed = attributes.speed;
    sightRadius = attributes.sightRadius;
    weapon.patterns = std::move(attributes.patterns);
}

bool BaseRobot::loadModel(int modelId) {
    model = createModel(modelId, team);
    if (!model)
        return false;
    model->updateAnimation(nullptr, 0);
    radius = model->bodyRadius;
    // The circle is centred on the robot, so with a radius of 20 the model moves down by 18 and
    // its feet end 2 points above the circle's lower edge. A core stays centred.
    if (!model->isCore())
        model->setPosition({0, FOOT_INSET - radius});

    mainNode = Node::create();
    mainNode->addChild(model);
    addChild(mainNode);

    if (shadow) {
        shadow->setPosition({0, -radius});
        shadow->scaleToWidth(model->modelSize.width);
    }
    createCircleBody();
    marks.fitAround(model->modelSize, radius);
    return true;
}

void BaseRobot::afterInit() {
    if (sightRadius > 0)
        marks.addSightCircle(team, sightRadius);
}

void BaseRobot::loadAI(std::string_view text) {
    if (const auto document = ProgramDocument::parse(text, *DataManager::getInstance())) {
        program.load(*document);
        chipCount = document->chipCount();
        lineCount = document->lineCount();
    }
}

void BaseRobot::update(float dt) {
    BaseObject::update(dt);
    // The program first runs in the step that brings the delay to 0: a delay of 2 with steps of
    // 0.5 ends in the fourth.
    if (spawnDelay > 0)
        spawnDelay -= dt;
    senses.beginStep(dt);
    movement.beginStep(dt);
    weapon.beginStep(dt);

    // The orders given here replace those of the program, which no longer runs, so `doActions`
    // finds a robot told to stand and hold its fire.
    if (isBattleOver()) {
        attackMode = AttackMode::CEASE_FIRE;
        movement.planner.setMoveMode(MoveMode::STAND, {});
    } else if (!isDead && spawnDelay <= 0) {
        // Sight is brought up to date first, so that the program's conditions ask about this step
        // and not the one before.
        senses.checkSight();
        program.run();
    }
    // Outside the branches, so reports also age for robots that are dead, still waiting to start
    // or past the end of the battle.
    senses.alert.ageReports();
}

void BaseRobot::doActions(float dt) {
    if (isDead) {
        animState = ANIM_DESTROYED;
    } else {
        animState = movement.wantsToMove() ? ANIM_MOVING : ANIM_IDLE;
        movement.updateMovement(dt);
        weapon.aim();
        weapon.updateAttack();
    }
    updateAnimation(dt);
}

void BaseRobot::updateAnimation(float dt) {
    model->updateAnimation(this, dt);
    marks.follow();
}

bool BaseRobot::hurt(float damage, Vec2 direction, BaseObject* source) {
    if (!contact(source))
        return false;
    senses.noticeHit(direction, source);
    movement.replan();
    // Durability stops at 0: a hit of 25 on 10 leaves 0, not -15. A wreck that is hit again gets
    // to `dead` once more, which then does nothing.
    setHp(std::max(0.0f, hp - damage));
    if (hp <= 0)
        dead();
    showHit(damage, direction);
    return true;
}

void BaseRobot::showHit(float damage, Vec2 direction) {
    playEffect(Flash::HURT, HURT_FLASH_SECONDS);

    EffectManager* effects = EffectManager::getInstance();
    // Half a radius back from the centre, against the flight of the shot, so the effects appear on
    // the side that was struck. The sparks fly back the same way, hence the 180 degrees below.
    const Vec2 hitPoint = position() - direction * (radius / 2);
    // Damage 3 gives 15 as the lower bound and 30 as the upper. Damage 0.1 would round down to no
    // sparks, so the lower bound is at least 1.
    const int fewest = std::clamp(saturateToInt(damage * SPARKS_PER_DAMAGE), 1, EffectManager::MAX_SPARKS_PER_BURST);
    effects->addSparkEffect(hitPoint, sharedRandom().between(fewest, 2 * fewest), EffectManager::HIT_SPARK_SPEED,
                            toDegrees(direction.angle()) + 180, SPARK_SPREAD_DEGREES);
    effects->addHitEffect(hitPoint);

    if (!BattleLayer::_instance)
        floatDamageNumber(damage, hitPoint + Vec2{0, model->modelSize.height});
}

// A wreck cannot be healed back to life. With `maxHp` 100, healing 90 by 30 gives 100.
void BaseRobot::addHp(float amount) {
    if (!isDead)
        hp = std::min(maxHp, hp + amount);
}

void BaseRobot::setHp(float value) {
    hp = value;
    refreshHpBar();
}

void BaseRobot::refreshHpBar() {
    marks.setHpPercent(percentOf(hp, maxHp));
}

void BaseRobot::dead() {
    // Tests and sets the flag in one go, before anything else is told, so a call that comes back
    // here from one of the steps below returns at once.
    if (std::exchange(isDead, true))
        return;
    movement.leaveTile();
    marks.showDeath();
    if (shadow)
        shadow->setVisible(false);

    // The other robots' senses must let go of this robot, or they would go on treating a wreck as
    // something they perceive.
    if (const ObjectManager* objects = ObjectManager::_instance) {
        for (BaseRobot* robot : objects->robots())
            robot->senses.forget(*this);
    }
    if (isTarget) {
        if (BattleLayer::_instance)
            BattleLayer::_instance->targetDead(this);
        setIsTarget(false);
    }
    view::robotDied(this);
}

// The marks do not move along by themselves, so each change of place has to pull them after the
// robot.
void BaseRobot::setPosition(Vec2 position) {
    BaseObject::setPosition(position);
    marks.follow();
}

void BaseRobot::face(Vec2 direction) {
    setMoveDirection(direction);
    setAimDirection(direction);
    // A direction straight up or down has an x of 0 and counts as left.
    setOrientation(direction.x > 0);
    model->setAimDirection(direction);
}

void BaseRobot::setOrientation(bool right) {
    // The model is told only of a change. `facingRight_` begins as false, so a first call with
    // false does not reach it.
    if (std::exchange(facingRight_, right) != right)
        model->setOrientation(right);
}

Node* BaseRobot::getEffectNode() {
    return model->getEffectNode();
}

const PCController* BaseRobot::controller() const {
    return manualControl && !isBattleOver() ? PCController::_instance : nullptr;
}

} // namespace vq
