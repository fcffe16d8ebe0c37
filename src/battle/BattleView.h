#pragma once

/// Everything that the battle tells or asks the layers above it: the HUD, the program editor and the message box.
/// Each call does nothing while its receiver does not exist.

#include <string_view>

namespace engine {
class Node;
}

namespace vq {
class BaseRobot;
}

namespace vq::view {

/// Adds the HUD to `battle`; `withBrief` hides it behind the mission brief.
void addHud(engine::Node& battle, bool withBrief);
/// The map's objects exist.
void battleBuilt();
/// Shows the result dialog, once however often it is called.
void showResult(bool won, bool newLineRecord, bool newTimeRecord);
/// Tells the player that the level cannot be loaded, and then leads back to where it was chosen.
void showLoadFailure(engine::Node& battle);

[[nodiscard]] bool isEditorHidden();
void openEditor(BaseRobot* robot);

/// Whether the editor shows this robot's program.
[[nodiscard]] bool isOnShow(const BaseRobot* robot);
/// These two frame each program run of the robot on show, for the editor's live view.
void beforeProgramRun();
void afterProgramRun();
void robotDied(const BaseRobot* robot);
/// Makes the editor let go of a robot that is leaving the battle.
void forgetRobot(const BaseRobot* robot);

} // namespace vq::view
