#pragma once

/// The ways out of the battle on show, shared by the HUD and the result dialog. Leaving sounds the button's click.

#include "core/scene/TransScene.h"

namespace vq {

/// Stops the battle and changes to `scene`.
void leaveBattleFor(SceneId scene);
/// Stops the battle and returns to where its level was chosen.
void leaveBattle();
/// The same way back, without a sound, from a level that could not be loaded.
void returnToLevelChoice();

} // namespace vq
