/*
 * Leads out of a battle to a given scene or back to the level choice, which depends on whether
 * player levels are being played. `returnToLevelChoice()` only changes the scene, without the
 * sound and the stop.
 */
#include "hud/BattleExits.h"

#include "battle/BattleLayer.h"
#include "core/DataManager.h"
#include "core/sound/SoundManager.h"
#include "frontend/main/MainScene.h"
#include "hud/BattleUILayer.h"

namespace vq {
namespace {

SceneId prepareLevelChoice() {
    if (DataManager::getInstance()->playerLevelMode)
        return SCENE_PLAYER_LEVELS;
    // Must be set before the transition.
    MainScene::init_layout = LEVEL_LAYOUT;
    return SCENE_MAIN;
}

} // namespace

void leaveBattleFor(SceneId scene) {
    playSound(SOUND_BUTTON_1);
    // The HUD stops updating before the battle under it is stopped.
    if (BattleUILayer::_instance)
        BattleUILayer::_instance->unscheduleUpdate();
    BattleLayer::_instance->stopGame();
    TransScene::transTo(scene);
}

void leaveBattle() {
    leaveBattleFor(prepareLevelChoice());
}

void returnToLevelChoice() {
    TransScene::transTo(prepareLevelChoice());
}

} // namespace vq
