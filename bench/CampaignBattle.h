#pragma once

#include "support/GameDriver.h"

namespace vq::bench {

/// Enters a campaign level with its solution as the player's programs, and draws it once.
void enterSolvedLevel(test::GameDriver& game, int number);

/// Opens the editor on a robot, where the level has one to program, and plays at speed 3.
void playWithLiveView(test::GameDriver& game);

/// Whether the battle is undecided. One that needs the player's hand counts as over after a while.
bool isBattleOn();

} // namespace vq::bench
