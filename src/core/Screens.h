#pragma once

/// What the launch and the scene router need of the layers above them.

#include "core/scene/TransScene.h"

namespace vq {

/// Lets layout files name the game's own widget classes.
void registerWidgetClasses();

engine::Scene* createFirstScreen();
engine::Scene* createScreen(SceneId id);

} // namespace vq
