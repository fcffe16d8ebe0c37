#pragma once

/// What the launch and the scene router need of the layers above them.

#include "core/scene/TransScene.h"
#include "engine/base/Event.h"

namespace vq {

/// Lets layout files name the game's own widget classes.
void registerWidgetClasses();

engine::Scene* createFirstScreen();
/// Shows the saves' notices on every screen for as long as the connection lives.
[[nodiscard]] engine::Connection showSaveNotices();
engine::Scene* createScreen(SceneId id);
/// Ends the game, unless the player would lose what is not saved yet and chooses to stay.
void requestQuit();

} // namespace vq
