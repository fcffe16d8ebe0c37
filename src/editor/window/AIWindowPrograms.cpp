// Which program the window shows: the robot, its stored programs, their tags and the clipboard.

#include "battle/BattleLayer.h"
#include "battle/control/BattleCamera.h"
#include "battle/program/LevelFit.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "core/sound/SoundManager.h"
#include "core/text/LangManager.h"
#include "editor/EditorHost.h"
#include "editor/Offers.h"
#include "editor/window/AIWindow.h"
#include "editor/window/DragController.h"
#include "editor/window/LineList.h"
#include "editor/window/RobotBadge.h"
#include "editor/window/TagBar.h"
#include "editor/window/WindowFrame.h"
#include "engine/action/Actions.h"

namespace vq {
namespace {

/// How long the arrow points at the robot after a press on its badge.
constexpr float POINTING_SECONDS = 2;
constexpr int POINTING_TAG = 4201;

DataManager& data() {
    return *DataManager::getInstance();
}

void countProgramChange() {
    if (BattleLayer::_instance)
        BattleLayer::_instance->AIChanged();
}

/// The lesson on the order of lines: the last line with commands has conditions, and overrules one that has none.
bool putsExceptionLast(const ProgramDocument& program) {
    // Each line with commands overwrites `endsInException`, so the last one decides. A line
    // without conditions followed by one with them gives true; the reverse order gives false, and
    // so does a program whose lines all have conditions.
    bool hasRule = false;
    bool endsInException = false;
    for (const ProgramLine& line : program.lines) {
        if (line.commands.empty())
            continue;
        endsInException = !line.conditions.empty();
        hasRule = hasRule || !endsInException;
    }
    return hasRule && endsInException;
}

/// Nothing would be lost by replacing it.
bool isBlank(const ProgramDocument& program) {
    // Also true of a program without lines.
    return std::ranges::all_of(program.lines, [](const ProgramLine& line) { return line.chipCount() == 0; });
}

} // namespace

// The binding holds a reference, so the robot can still be asked for its parent after leaving the
// battle. `bound_` itself stays, because its program must still be stored.
BaseRobot* AIWindow::robot() const {
    return bound_ && bound_->robot->parent() ? bound_->robot.get() : nullptr;
}

void AIWindow::setRobot(BaseRobot* robot) {
    // Compared with the bound robot and not with `robot()`, so that a null still releases one that
    // has left the battle.
    if (robot == (bound_ ? bound_->robot.get() : nullptr))
        return;
    // Must come before `bound_` changes, because the lines on show are stored under the identity
    // in it.
    saveAI();
    if (robot || !std::exchange(destroyedShown_, false)) {
        frame_->badge->show(robot);
        frame_->showNotice({});
    }
    if (robot) {
        bound_ = Binding{robot, robot->identity(), robot->objectId, data().getRobotAIPath(robot->identity())};
        loadAI();
        // The mode stays as it was; this applies it to the new lines and, when editing, starts
        // their history.
        setIsRunning(mode_ == EDITOR_RUN);
    } else {
        // Released before the load, so that the empty list gets the id -1.
        bound_.reset();
        lineList().load({}, robotId());
    }
}

void AIWindow::pointAtRobot() {
    BaseRobot* shown = robot();
    if (!shown || shown->isDead || !BattleLayer::_instance)
        return;
    // Otherwise the hiding left over from an earlier press would cut this one short. The tag
    // spares the window's own slide.
    stopActions(POINTING_TAG);
    // The widened window hides the map: it makes way first, and the arrow shows once the map is there again.
    const bool wide = editorWidth() == EDITOR_FULL;
    if (wide)
        setWidth(EDITOR_HALF);
    BattleCamera& camera = BattleLayer::_instance->camera();
    const auto show = [this, &camera] {
        // Asked again because the robot may die or leave while the window is narrowing.
        if (const BaseRobot* still = robot(); still && !still->isDead)
            camera.showRobotIndicator(still);
    };
    const auto hide = [&camera] { camera.hideRobotIndicator(); };
    if (!wide) {
        show();
        runAction(engine::act::after(POINTING_SECONDS, hide), POINTING_TAG);
        return;
    }
    // The wait is as long as the change of width, so the arrow appears after 0.1 seconds and goes
    // after 2.1.
    runAction(engine::act::sequence({engine::act::delay(SLIDE_SECONDS), engine::act::call(show),
                                     engine::act::delay(POINTING_SECONDS), engine::act::call(hide)}),
              POINTING_TAG);
}

void AIWindow::showRobotDestroyed() {
    destroyedShown_ = true;
    frame_->badge->showDestroyed();
    frame_->showNotice(textOf(TextId::MESSAGE_ROBOT_DESTROYED));
}

void AIWindow::loadAI() {
    if (!bound_)
        return;
    // Neither the history nor the robot is touched here; callers see to both where they are
    // needed.
    loadFromData(data().getRobotAIData(bound_->identity));
    frame_->tags->highlightCurrentTag(data().getRobotAITag(bound_->identity));
    frame_->updateHint(true);
}

void AIWindow::loadFromData(std::string_view text) {
    // The load replaces the lines, so a drag must not go on holding one of them.
    drag_->abort();
    const ProgramDocument read = ProgramDocument::parse(text, data()).value_or(ProgramDocument{});
    // Both documents are kept to tell two cases apart. If two lines were read and the level allows
    // neither, `read` still has them and one empty line is added. If the text could not be read,
    // both are empty and no line is added, unless adding lines is banned.
    ProgramDocument program = fitToLevel(read);
    // Where no line can be added, a program without one could never be written.
    if (program.lines.empty() && (text.empty() || isBanned(MODULE_ADD_LINE) || !read.lines.empty()))
        program.lines.emplace_back();
    lineList().load(program, robotId());
    // The lines are new and do not know of the run yet.
    if (mode_ == EDITOR_RUN)
        for (DraggableLine* line : lineList().lines())
            line->setIsDebugMode(true);
    frame_->updateHint(false);
}

std::string AIWindow::getCurrentAIData() {
    // Chips are numbered from 0 through all lines in order: with three chips on the first line and
    // two on the second, they get 0 to 2 and 3 to 4. This must precede `program()`, so that the
    // text carries the same numbers.
    int uidCounter = 0;
    for (const DraggableLine* line : lineList().lines()) {
        line->forEachChip([&](DraggableButton& chip) {
            chip.uid = uidCounter++;
            chip.robotId = robotId();
        });
    }
    return lineList().program().text();
}

void AIWindow::saveAI() {
    const std::optional<std::string> text = storeChangedProgram();
    if (!text)
        return;
    countProgramChange();
    runOnRobot(*text);
    // The stored program becomes the first record, so undo does not go back past a save that
    // changed something. An unchanged program returns above and keeps its history.
    resetUndoStack();
    if (putsExceptionLast(lineList().program()))
        editorHost::recordTask(TASK_ORDER_LINES);
}

// Writes to the store but leaves the robot and the history alone, which suits leaving the scene;
// `saveAI` adds the rest.
std::optional<std::string> AIWindow::storeChangedProgram() {
    // The next level may be chosen before this one's scene has gone.
    if (!bound_ || bound_->folder != data().getRobotAIPath(bound_->identity))
        return std::nullopt;
    drag_->abort();
    for (DraggableLine* line : lineList().lines())
        line->setLineOperationMode(false);

    std::string text = getCurrentAIData();
    // A program from which `fitToLevel` dropped something on loading differs from the stored one
    // as well, so it is written back without any edit.
    if (text == data().getRobotAIData(bound_->identity))
        return std::nullopt;
    data().saveRobotAIData(bound_->identity, text);
    return text;
}

// When the robot has left the battle, its program is stored all the same and only this step is
// skipped.
void AIWindow::runOnRobot(std::string_view text) {
    if (BaseRobot* shown = robot())
        shown->loadAI(text);
}

void AIWindow::onExit() {
    Panel::onExit();
    // A chip still blank was never chosen in the palette. It must go before the program is stored,
    // or it would be stored too.
    if (newChip_ && newChip_->chipInfo.id == 0)
        onChipMoved(newChip_);
    storeChangedProgram();
}

void AIWindow::switchToStoredProgram() {
    loadAI();
    // From the lines and not from the store, because an empty text would leave the robot its old program.
    runOnRobot(getCurrentAIData());
    resetUndoStack();
}

void AIWindow::onButtonTagClick(int tag) {
    playSound(SOUND_BUTTON_1);
    if (tag == data().getRobotAITag(bound_->identity))
        return;
    // Saved before the tag changes, since the store goes by the robot's current tag; afterwards
    // the old lines would overwrite the program of the new tag.
    saveAI();
    data().setRobotAITag(bound_->identity, tag);
    switchToStoredProgram();
    countProgramChange();
}

// The clipboard holds where a program is stored, not its text, so a paste takes what is stored
// there at that moment.
AIClipboard AIWindow::referenceToProgram() const {
    const RobotIdentity& robot = bound_->identity;
    return {data().playerLevelMode, data().currentLevelKey, robot.robotIndex, robot.team, data().getRobotAITag(robot)};
}

void AIWindow::onButtonCopyClick() {
    playSound(SOUND_BUTTON_1);
    data().aiClipboard = referenceToProgram();
}

void AIWindow::onButtonPasteClick() {
    playSound(SOUND_BUTTON_1);
    // Pasting a program onto itself is left out; level, robot, team and tag must all match for
    // that.
    if (data().aiClipboard.aiTag == 0 || data().aiClipboard == referenceToProgram())
        return;
    if (isBlank(lineList().program()))
        onPasteCallbackOK();
    else
        confirm(TextId::MESSAGE_PASTE_WARNING, TextId::REPLACE, [this] { onPasteCallbackOK(); });
}

void AIWindow::onPasteCallbackOK() {
    const AIClipboard& source = data().aiClipboard;
    // Goes straight to the store and is then shown from there. Unsaved edits are dropped, and the
    // new history means that undo cannot bring them back.
    data().saveRobotAIData(bound_->identity,
                           data().getRobotAIData(source.levelKey, source.team, source.robotIndex, source.aiTag, false));
    switchToStoredProgram();
}

void AIWindow::onButtonClearClick() {
    playSound(SOUND_BUTTON_1);
    confirm(TextId::MESSAGE_CLEAR_WARNING, TextId::CLEAR, [this] { onClearCallbackOK(); });
}

void AIWindow::onClearCallbackOK() {
    // An empty text leaves one empty line. The store and the robot keep the old program until the
    // next save, but undo cannot return to it.
    loadFromData({});
    resetUndoStack();
}

} // namespace vq
