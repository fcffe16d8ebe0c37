/*
 * Compiles a document into a behaviour tree, runs it on the robot and then passes the presets to
 * the alert and the planner.
 */
#include "battle/robots/RobotProgram.h"

#include "battle/BattleView.h"
#include "battle/program/ProgramCompiler.h"
#include "battle/robots/BaseRobot.h"

namespace vq {

void RobotProgram::load(const ProgramDocument& document) {
    behaviorRoot_ = compileProgram(document);
}

void RobotProgram::run() {
    if (!behaviorRoot_)
        return;
    // Asked once, so that the two view calls stay paired whatever the run changes.
    const bool watched = view::isOnShow(&robot_);
    if (watched)
        view::beforeProgramRun();

    behaviorRoot_->execute(&robot_);
    robot_.senses.alert.setAlertTime(presetAlertSeconds);
    robot_.movement.planner.setMoveMode(presetMode, presetData);

    if (watched)
        view::afterProgramRun();
}

} // namespace vq
