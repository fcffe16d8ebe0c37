#pragma once

/// Shortcuts to the menus, and to a player's progress.

#include "frontend/main/MainScene.h"
#include "support/GameDriver.h"

namespace vq::test {

/// Saves what accepting the terms would.
void giveConsent();

/// Records wins of the first `count` levels, each with this time and line count.
void winLevels(int count, int milliseconds = 83456, int lineCount = 12);

/// Goes to a screen through the router, and waits until it takes input.
void goTo(GameDriver& game, SceneId scene);
/// The same for the title or the map, with the terms accepted.
void goTo(GameDriver& game, MainSceneLayout layout);

/// Drags the level map, as a player does, until the level stands near the middle of the screen.
void bringLevelIntoView(GameDriver& game, int number);

/// Waits out both fades of a change of screen that has been asked for.
void waitForScreen(GameDriver& game);

} // namespace vq::test
