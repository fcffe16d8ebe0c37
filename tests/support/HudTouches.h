#pragma once

/// Working the battle screen as a player does, by touch alone.

#include "support/Driver.h"

namespace vq::test {

enum class Brief { SKIPPED, SHOWN };

/// Changes to the battle of the current level as a level's button does, and waits for the fade.
void enterBattle(Driver& game, Brief brief = Brief::SKIPPED);
void enterCampaignLevel(Driver& game, int number, Brief brief = Brief::SKIPPED);
/// Gives the first robot of a campaign level a stored program.
void storeProgram(int levelNumber, std::string_view text);

/// Taps through the brief's captions, and gives how many there were. Throws when the brief does not end.
int readBrief(Driver& game);
/// Where a node of the map stands on the screen.
engine::Vec2 screenPointOf(const engine::Node& object);
/// Taps the player's first robot and waits for the editor's slide.
void selectRobot(Driver& game);
/// Drags the speed slider's ball to a percent.
void dragSpeedTo(Driver& game, int percent);
/// Waits for the result dialog to open fully. Throws when it does not come within `seconds`.
void waitForResult(Driver& game, double seconds = 60);

} // namespace vq::test
