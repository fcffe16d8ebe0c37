/*
 * Drives one battle from loading its level to showing its result. `init` picks the first state and
 * loads the map, `buildBattle` puts map, registry, HUD and camera together, and each `update` then
 * does what `state` asks for. Goals are judged before the objects move, so a death during a step
 * counts in the verdict of the next one. After a verdict the objects run on for `RESULT_DELAY`
 * before the result is shown. Other code reaches the battle through the live instance and the
 * world pointer in the data store.
 */
#include "battle/BattleLayer.h"

#include "battle/BattleView.h"
#include "battle/EffectManager.h"
#include "battle/Goals.h"
#include "battle/collision/SimpleWorld.h"
#include "battle/control/BattleCamera.h"
#include "battle/control/PCController.h"
#include "battle/map/LevelRules.h"
#include "battle/map/MapManager.h"
#include "battle/objects/ObjectManager.h"
#include "battle/objects/Waypoint.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "core/Host.h"
#include "effects/BattleBackground.h"
#include "engine/base/Strings.h"
#include "engine/scene/FrameDriver.h"
#include "engine/tilemap/TileMap.h"

namespace vq {

using namespace engine;

namespace {

// The HUD has 10 in BattleView.cpp, so the controller lies above it, at the height of the brief.
enum { BACKGROUND_Z = -1, MAP_Z = 1, CONTROLLER_Z = 11 };

/// The screen width at which the backdrop's moving layers have their own size.
constexpr float BACKGROUND_WIDTH = 2048;
/// Seconds from the end of a battle to its result dialog.
constexpr float RESULT_DELAY = 1;

} // namespace

// The data store only borrows the world, through which bullets find their targets; the layer keeps
// ownership.
BattleLayer::BattleLayer() : LiveInstance(this), world_(std::make_unique<SimpleWorld>()) {
    DataManager::getInstance()->battleWorld = world_.get();
}

BattleLayer::~BattleLayer() {
    // A newer layer may already have put its own world in the store, and that pointer must survive
    // the end of this one.
    if (_instance == this && DataManager::hasInstance())
        DataManager::getInstance()->battleWorld = nullptr;
}

bool BattleLayer::init() {
    DataManager& data = *DataManager::getInstance();
    urlSchemeListener_ = EVENT_OPEN_WITH_URL_SCHEME.listen([this] { stopGame(); });
    // The exchange uses the request up, so the next battle starts without a brief unless one is
    // asked for again.
    state = std::exchange(data.showMissionBrief, false) ? BATTLE_BRIEF : BATTLE_EDITING;

    levelRecord = data.currentLevel();
    // Both failures still return true. The layer then exists but is never scheduled, so `update`
    // can use map, registry and camera unchecked.
    if (!levelRecord)
        return true;
    if (loadMap())
        buildBattle();
    else
        view::showLoadFailure(*this);
    return true;
}

bool BattleLayer::loadMap() {
    DataManager& data = *DataManager::getInstance();
    const std::string folder = data.levelFolder(data.currentLevelKey);
    map_ = MapManager::load(folder + "map.tmx");
    if (!map_)
        return false;
    applyLevelRules(map_->tileMap->properties(), *levelRecord);
    if (!data.playerLevelMode && levelRecord->number == DataManager::totalLevels)
        map_->addBridge(folder + "bridge.png");
    return true;
}

void BattleLayer::buildView() {
    Node* mapContainer = Node::create();
    mapContainer->setContentSize(map_->mapPixelSize);
    mapContainer->addChild(map_->tileMap);
    addChild(mapContainer, MAP_Z);

    BattleBackground* background = BattleBackground::create(map_->themeFileNumber());
    // A view 1024 points wide gives 0.5, half the layers' own size.
    background->baseScale = visibleSize().width / BACKGROUND_WIDTH;
    addChild(background, BACKGROUND_Z);

    camera_ = std::make_unique<BattleCamera>(*mapContainer, *map_, *background);
}

// The order matters: the HUD has to exist before `battleBuilt` looks it up, the registry before
// `initMap` makes the map's objects, and everything before the first scheduled step.
void BattleLayer::buildBattle() {
    DataManager& data = *DataManager::getInstance();
    buildView();
    objects_ = std::make_unique<ObjectManager>(map_->objectsLayer);
    view::addHud(*this, state == BATTLE_BRIEF);
    map_->initMap();
    EffectManager::getInstance()->initTileLightEffect();
    view::battleBuilt();
    if (data.userControlMap)
        addChild(PCController::create(), CONTROLLER_Z);
    Host::get().addGestures(*this);

    frameDriver().setFixedStep(true);
    scheduleUpdate();
    data.aiClipboard.aiTag = 0;
}

void BattleLayer::update(float dt) {
    // A layer that has been replaced must not step, since the effect manager and the data store
    // now serve its successor.
    const bool replaced = _instance != this;
    if (dt == 0 || replaced)
        return;
    if (state == BATTLE_BRIEF)
        camera_->followScript();
    else
        camera_->updateViewport();
    EffectManager& effects = *EffectManager::getInstance();
    // This comes before the switch, so the tile lights still advance in the first paused step and
    // stand still from the second.
    effects.update(dt);

    switch (state) {
    case BATTLE_BRIEF: animateOnly(dt); break;
    case BATTLE_EDITING:
        animateOnly(dt);
        reopenEditor();
        break;
    // The first step moves the objects but neither adds to `matchTime` nor judges the goals. Even
    // a level without goals is therefore won in the second step at the earliest.
    case BATTLE_STARTING:
        state = BATTLE_RUNNING;
        runObjects(dt);
        break;
    case BATTLE_RUNNING:
        effects.setPaused(false);
        matchTime += dt;
        // The verdict may end the battle here, yet the objects still run in this step.
        // `stepEnding`, and with it the saving of a win, follows one step later.
        checkGoals();
        runObjects(dt);
        break;
    case BATTLE_PAUSED: effects.setPaused(true); break;
    case BATTLE_LOST:
    case BATTLE_WON: stepEnding(dt); break;
    }
}

void BattleLayer::animateOnly(float dt) {
    objects_->preUpdate();
    objects_->updateAnimationOnly(dt);
    objects_->postUpdate();
}

void BattleLayer::runObjects(float dt) {
    map_->pathSearchUsed = false;
    objects_->preUpdate();
    objects_->update(dt);
    objects_->postUpdate();
    camera_->updateScreenShaking(dt);
}

// Runs in each editing step until the editor is open. `isEditorHidden` is also false while there
// is no editor, so the request simply waits for one.
void BattleLayer::reopenEditor() {
    const DataManager& data = *DataManager::getInstance();
    if (!data.replayRequested || !data.editorWasOpen || data.currentRobotId <= 0 || !view::isEditorHidden())
        return;
    if (auto* robot = dynamic_cast<BaseRobot*>(objects_->getObjectRaw(data.currentRobotId)))
        view::openEditor(robot);
}

// `targets_` holds only marked robots still standing, because `targetDead` takes the fallen out.
// With a player's core and an enemy tank marked, the tank's fall leaves only the core, and
// `enemyTargetsDead` becomes true. Empty lists count as fulfilled, so a level without marked
// robots or waypoints passes these two tests.
void BattleLayer::checkGoals() {
    const auto isPlayers = [](const BaseObject* target) { return target->team == TEAM_PLAYER; };
    const auto isDone = [](const auto& entry) { return entry.second->reached || !entry.second->isTarget; };
    const Verdict verdict =
        evaluateGoals(levelRecord->goals, {.matchTime = matchTime,
                                           .playerTeamDead = objects_->isMyTeamDead(TEAM_PLAYER),
                                           .allEnemiesDead = objects_->isAllEnemiesDead(TEAM_PLAYER),
                                           .enemyTargetsDead = std::ranges::all_of(targets_, isPlayers),
                                           .protectFailed = protectFailed_,
                                           .locationsReached = std::ranges::all_of(map_->waypoints, isDone)});
    state = verdict.state;
    loseReason = verdict.loseReason;
}

// With steps of 0.25 s the objects run while the delay reads 0.25 to 1.0, and the fifth step, at
// 1.25, stops them. From then on each step asks for the result again, which relies on `showResult`
// showing it once.
void BattleLayer::stepEnding(float dt) {
    if (state == BATTLE_WON)
        saveRecords();
    resultDelay_ += dt;
    if (resultDelay_ <= RESULT_DELAY) {
        runObjects(dt);
        return;
    }
    frameDriver().setTimeGear(1);
    view::showResult(state == BATTLE_WON, newLineRecord_, newTimeRecord_);
}

bool BattleLayer::isPlayingOut() const {
    return state == BATTLE_STARTING || state == BATTLE_RUNNING || (isOver() && resultDelay_ <= RESULT_DELAY);
}

void BattleLayer::saveRecords() {
    // Each winning step comes through here, and `stopGame` may too; only the first call saves.
    if (std::exchange(recordsSaved_, true))
        return;
    // Compared before the save, which may change the best values read here. Equalling a record
    // does not count as a new one.
    newTimeRecord_ = matchMilliseconds() < levelRecord->min_time;
    newLineRecord_ = lineSum < levelRecord->min_chips;
    DataManager& data = *DataManager::getInstance();
    data.saveCurrentLevelProgress(matchMilliseconds(), lineSum);
    data.markUsedChips();
}

// 1.2345 s gives 1235. A time too long for an int is held at the limit instead of overflowing.
int BattleLayer::matchMilliseconds() const {
    return saturateToInt(std::ceil(matchTime * 1000));
}

void BattleLayer::startGame() {
    state = BATTLE_STARTING;
    lineSum = chipSum = 0;
    for (const BaseRobot* robot : objects_->robots()) {
        // Robots with a fixed program are left out, since the player did not write it.
        if (robot->team == TEAM_PLAYER && !robot->fixedAI) {
            lineSum += robot->lineCount;
            chipSum += robot->chipCount;
        }
    }
    if (PCController::_instance)
        PCController::_instance->showUI(true);
}

// A link can arrive at a layer whose level did not load, hence the check for the registry. Without
// further updates the lost state brings up no result dialog.
void BattleLayer::stopGame() {
    // Leaving in the one step between the win and its saving must not lose the win.
    if (state == BATTLE_WON)
        saveRecords();
    state = BATTLE_LOST;
    if (objects_)
        objects_->clearAll();
    unscheduleUpdate();
}

// Edits before the start leave the count at 1, because `matchTime` is still 0 then; edits during a
// pause do count.
void BattleLayer::AIChanged() {
    if (matchTime > 0)
        ++programChangeCount;
}

// A second entry of the same robot is ignored. The list shares ownership, so its entries stay
// readable whatever the registry does.
void BattleLayer::addTarget(const BaseObject* object) {
    if (std::ranges::find(targets_, object, &RefPtr<const BaseObject>::get) == targets_.end())
        targets_.emplace_back(object);
}

// The death of an unmarked robot changes nothing. An enemy target just leaves the list, while one
// of the player's fails the protection for the rest of the battle.
void BattleLayer::targetDead(const BaseObject* object) {
    const bool isPlayers = object->team == TEAM_PLAYER;
    if (std::erase(targets_, object) > 0 && isPlayers) {
        protectFailed_ = true;
        const auto* robot = dynamic_cast<const BaseRobot*>(object);
        ownCoreFell |= robot && robot->model && robot->model->isCore();
    }
}

void BattleLayer::setSignal(int team, int id, bool value) {
    signals_[{team, id}] = value;
}

// For a signal that was never set, expecting false gives true and expecting true gives false.
bool BattleLayer::checkSignal(int team, int id, bool expected) const {
    const auto found = signals_.find({team, id});
    return (found != signals_.end() && found->second) == expected;
}

} // namespace vq
