#include "hud/BattleExits.h"

#include "battle/BattleLayer.h"
#include "core/DataManager.h"
#include "core/sound/SoundManager.h"
#include "frontend/main/MainScene.h"
#include "hud/BattleUILayer.h"

namespace vq {

void leaveBattleFor(SceneId scene) {
    playSound(SOUND_BUTTON_1);
    if (BattleUILayer::_instance)
        BattleUILayer::_instance->unscheduleUpdate();
    BattleLayer::_instance->stopGame();
    TransScene::transTo(scene);
}

void leaveBattle() {
    if (DataManager::getInstance()->playerLevelMode) {
        leaveBattleFor(SCENE_PLAYER_LEVELS);
    } else {
        MainScene::init_layout = LEVEL_LAYOUT;
        leaveBattleFor(SCENE_MAIN);
    }
}

} // namespace vq
