// The window itself: its controls, its place and size, and its two modes.

#include "editor/window/AIWindow.h"

#include "battle/BattleLayer.h"
#include "battle/control/BattleCamera.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "core/save/Saving.h"
#include "core/sound/SoundManager.h"
#include "editor/EditorHost.h"
#include "editor/window/DragController.h"
#include "editor/window/LineList.h"
#include "editor/window/LiveView.h"
#include "editor/window/RobotBadge.h"
#include "editor/window/TagBar.h"
#include "editor/window/UndoStack.h"
#include "editor/window/WindowFrame.h"
#include "effects/GuideArrow.h"
#include "engine/action/Actions.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/FrameDriver.h"
#include "ui/dialogs/DialogMessageBox.h"

using namespace engine;

namespace vq {
namespace {

// Message boxes stand one step above the tutorial arrow, which is a child of the same window.
constexpr int DIALOG_Z = 2;
constexpr int ARROW_Z = 1;
// Puts the arrow 50 points below the button that it points up at.
constexpr Vec2 ARROW_OFFSET{0, -50};

/// Whether the player has read how to add a command, and has yet to do it.
bool isAddCommandDue() {
    const DataManager& data = *DataManager::getInstance();
    // The position in `helpTerms` is the number that `isHelpItemRead` takes, so the search must
    // keep the iterator. The test against `end()` comes first, or a missing topic would ask for an
    // item past the last one.
    const auto topic = std::ranges::find(data.helpTerms, TASK_ADD_COMMAND, &HelpTerm::task_id);
    return editorHost::isTaskOpen(TASK_ADD_COMMAND) && topic != data.helpTerms.end() &&
           data.isHelpItemRead(static_cast<int>(topic - data.helpTerms.begin()));
}

// On a wide screen, a visible size of 1136 by 640 would give 980 by 620. The window takes only the
// width from it, because `resizeWindowAnimated` keeps the height.
Size fullSize() {
    constexpr Size WIDE_SCREEN_MARGINS{156, 20};
    return DataManager::getInstance()->wideScreen ? visibleSize() - WIDE_SCREEN_MARGINS : visibleSize();
}

} // namespace

AIWindow::AIWindow() : LiveInstance(this) {}

// Defined here because the header only declares `DragController`, `UndoStack` and `LiveView`, and
// the `unique_ptr` members need the complete types to delete them.
AIWindow::~AIWindow() = default;

// The order matters: `lineList()` reads `frame_`, so the frame comes before the live view and the
// bindings. `setIsRunning` comes last, because it uses the drag controller and takes the first
// undo record.
bool AIWindow::init(Size size) {
    initialSize_ = size;
    setContentSize(size);
    setCovers(true);
    frame_ = make<WindowFrame>();
    addChild(frame_);
    drag_ = std::make_unique<DragController>(*this);
    undoStack_ = std::make_unique<UndoStack>(getPath(PATH_UNDO_STACK));
    liveView_ = std::make_unique<LiveView>(lineList());
    bindControls();
    setIsRunning(false);
    return true;
}

// Close and the badge are bound without `whenEditable`, so they also answer while the battle runs;
// their handlers make their own checks.
void AIWindow::bindControls() {
    frame_->closeButton->onClick([this] { onButtonCloseClick(); });
    frame_->badge->onPress([this] { pointAtRobot(); });
    // It ends the editing, and dialogs of the editor close over it.
    frame_->closeButton->setDeliberate(true);
    frame_->expandButton->onClick(whenEditable([this] { onButtonExpandClick(); }));
    frame_->collapseButton->onClick(whenEditable([this] { onButtonCollapseClick(); }));
    frame_->undoButton->onClick(whenEditable([this] { onButtonUndoClick(); }));
    frame_->redoButton->onClick(whenEditable([this] { onButtonRedoClick(); }));
    frame_->copyButton->onClick(whenEditable([this] { onButtonCopyClick(); }));
    frame_->pasteButton->onClick(whenEditable([this] { onButtonPasteClick(); }));
    frame_->clearButton->onClick(whenEditable([this] { onButtonClearClick(); }));
    lineList().addLineButton().onClick(whenEditable([this] { onButtonAddLineClick(); }));
    // `whenEditable` makes handlers without arguments, and this one needs the tag, so the same
    // test is written out.
    frame_->tags->onTagClick([this](int tag) {
        if (isEditable())
            onButtonTagClick(tag);
    });

    // These handlers are not wrapped either: `onAddChip` and `onShowChipSettingsDialog` test the
    // mode and claim the window themselves.
    connections_.push_back(EVENT_AIEDITOR_ADD_CHIP.listen([this](const LineOpEvent& request) { onAddChip(request); }));
    connections_.push_back(EVENT_AIEDITOR_CHIP_MOVED.listen([this](DraggableButton* chip) { onChipMoved(chip); }));
    connections_.push_back(EVENT_SHOW_CHIP_SETTINGS_DIALOG.listen([this] { onShowChipSettingsDialog(); }));
    connections_.push_back(EVENT_HIDE_CHIP_SETTINGS_DIALOG.listen([this] { onHideChipSettingsDialog(); }));
    // The edit, with the value an open chip dialog shows, before the game may end.
    connections_.push_back(saving::EVENT_STORE_OPEN.listen([this] { storeChangedProgram(); }));
}

// Once the robot has left the battle `robot()` is null, so its program stays on show but can no
// longer be edited.
bool AIWindow::isEditable() const {
    return ready_ && mode_ == EDITOR_EDIT && robot();
}

// The test is made when the handler is called, not when it is bound, so one binding serves for the
// whole life of the window.
std::function<void()> AIWindow::whenEditable(std::function<void()> handler) {
    return [this, handler = std::move(handler)] {
        if (isEditable())
            handler();
    };
}

LineList& AIWindow::lineList() const {
    return *frame_->list;
}

// Place and size.

void AIWindow::setWinPosition(Vec2 position) {
    // Kept apart from the node's own position, which the slides change; `show` needs to know where
    // to come back to.
    winPosition_ = position;
    setPosition(position);
}

// `beginAnimation` has taken the window once it returns true, so each path after it must end in
// `finishedAnimation`, or the controls stay dead. After a false nothing may be released, since
// something else holds the window.
void AIWindow::show() {
    if (!beginAnimation())
        return;
    setVisible(true);
    setPosition({-contentSize().width, winPosition_.y});
    runAction(act::sequence({act::moveTo(SLIDE_SECONDS, winPosition_), act::call([this] { finishedAnimation(); })}));
    // The arrow can be placed before the slide ends: it is a child of the window, in the window's
    // coordinates, and travels with it.
    if (isAddCommandDue())
        highlightAddCommanButton();
}

void AIWindow::hide() {
    if (!beginAnimation())
        return;
    runAction(act::sequence({act::moveTo(SLIDE_SECONDS, {-contentSize().width, winPosition_.y}), act::hide(),
                             act::call([this] { finishedAnimation(); })}));
}

void AIWindow::onButtonCloseClick() {
    if (!ready_)
        return;
    playSound(SOUND_BUTTON_3);
    // While the battle runs, `saveAI` would load a changed program into the robot in the middle of
    // its run.
    if (mode_ == EDITOR_EDIT)
        saveAI();
    editorHost::closeAIEditor();
    editorHost::updateHelpLabel();
}

// Any width other than the initial one counts as full, also those passed through during a change.
// The exact comparison holds after a collapse because `std::lerp` returns its end value unaltered
// at progress 1.
EditorWidth AIWindow::editorWidth() const {
    return contentSize().width == initialSize_.width ? EDITOR_HALF : EDITOR_FULL;
}

void AIWindow::resizeWindow(Size size) {
    setContentSize(size);
    frame_->layOut(size);
}

float AIWindow::toolbarTop() const {
    return toWorld({0, frame_->toolbarHeight()}).y;
}

float AIWindow::hintTop() const {
    return toWorld({0, frame_->hintTop()}).y;
}

void AIWindow::resizeWindowAnimated(Size size) {
    if (!beginAnimation())
        return;
    // The start size is captured once, so each step is measured from it: from 480 to 980, a
    // progress of 0.5 gives 730.
    const auto step = [this, from = contentSize(), to = size.width](float progress) {
        resizeWindow({std::lerp(from.width, to, progress), from.height});
    };
    runAction(act::sequence({act::tween(SLIDE_SECONDS, step), act::call([this] { finishedAnimation(); })}));
}

void AIWindow::onButtonExpandClick() {
    playSound(SOUND_BUTTON_1);
    setWidth(EDITOR_FULL);
}

void AIWindow::onButtonCollapseClick() {
    playSound(SOUND_BUTTON_3);
    setWidth(EDITOR_HALF);
}

void AIWindow::setWidth(EditorWidth width) {
    const bool wide = width == EDITOR_FULL;
    const Size to = wide ? fullSize() : initialSize_;
    // The edge and its handle move away from under the pointer, and the map or the window comes there: a second press
    // of a double press there is not for it.
    const float from = contentSize().width;
    // The strip between the old and the new edge, over the full height. Taking the smaller and the
    // larger width makes it right in both directions: 480 to 980 and 980 to 480 both cover x from
    // 480 to 980.
    const Vec2 lowerLeft = toWorld({std::min(from, to.width), 0});
    const Vec2 upperRight = toWorld({std::max(from, to.width), to.height});
    input().settling({lowerLeft, Size{upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y}}, SLIDE_SECONDS);
    resizeWindowAnimated(to);
    frame_->setWide(wide);
    // A wide window wants the camera's debug mode off and a half one wants it on. Equality with
    // `wide` means that the camera is in the wrong state, so it is not set again needlessly.
    if (BattleLayer* battle = BattleLayer::_instance; battle && battle->camera().isDebugMode() == wide)
        battle->camera().setIsDebugMode(!wide);
}

void AIWindow::hideAllTags() {
    frame_->tags->setVisible(false);
}

// Pointers and messages.

void AIWindow::highlightAddCommanButton() {
    // Takes the old arrow away first, so that there is at most one. With no line to point at, none
    // is added.
    removeTutorialArrow();
    if (const DraggableLine* line = lineList().lineAt(0)) {
        tutorialArrow_ =
            createGuideArrow(toLocal(line->toWorld(line->getCommandButtonPosition())) + ARROW_OFFSET, Pointing::UP);
        addChild(tutorialArrow_, ARROW_Z);
    }
}

void AIWindow::removeTutorialArrow() {
    removeChild(std::exchange(tutorialArrow_, nullptr));
}

void AIWindow::showNotice(TextId text) {
    addChild(DialogMessageBox::create(MESSAGE_BOX_NOTICE, text), DIALOG_Z);
}

// The action is checked again when OK is pressed. The robot may have left the battle while the box
// was open, and then nothing happens.
void AIWindow::confirm(TextId question, TextId okTitle, std::function<void()> action) {
    DialogMessageBox* box = DialogMessageBox::create(MESSAGE_BOX_CONFIRM, question, okTitle);
    box->callbackOK = whenEditable(std::move(action));
    addChild(box, DIALOG_Z);
}

// The live view.

void AIWindow::setIsRunning(bool running) {
    // Ends a drag first, because `resetUndoStack` below reads the lines and must not find one half
    // moved.
    drag_->abort();
    mode_ = running ? EDITOR_RUN : EDITOR_EDIT;
    runTapCount_ = 0;
    setTouchEnabled(!running);
    frame_->setEditing(!running, editorWidth() == EDITOR_FULL);
    for (DraggableLine* line : lineList().lines())
        line->setIsDebugMode(running);
    // The size stays the same; the call lays the frame out again for the controls of the new mode.
    resizeWindow(contentSize());
    // Each return to editing starts a new history, so undo does not reach back past a run.
    if (running)
        removeTutorialArrow();
    else
        resetUndoStack();
}

void AIWindow::clearDebugInfo(bool full) {
    liveView_->beginRun(robotId(), full);
}

void AIWindow::finishDebugInfo() {
    liveView_->finishRun();
}

void AIWindow::countRunTap(bool isTap) {
    // Two taps in a row bring the notice, and anything else between them starts the count again:
    // tap, tap counts 1, 2 and shows it, while tap, drag, tap counts 1, 0, 1 and does not.
    runTapCount_ = isTap ? runTapCount_ + 1 : 0;
    if (runTapCount_ > 1) {
        runTapCount_ = 0;
        showNotice(TextId::MESSAGE_RESTART_TO_MODIFY);
    }
}

} // namespace vq
