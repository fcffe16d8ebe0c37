/*
 * Gives the battle screen a newly made battle layer as child.
 */
#include "battle/BattleScene.h"

#include "battle/BattleLayer.h"

namespace vq {

bool BattleScene::init() {
    addChild(BattleLayer::create());
    return true;
}

} // namespace vq
