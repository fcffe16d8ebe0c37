#pragma once

#include "core/LiveInstance.h"
#include "core/data/RobotIdentity.h"
#include "core/text/TextId.h"
#include "editor/EditorEvents.h"
#include "engine/widget/Panel.h"

namespace vq {

class BaseRobot;
class DragController;
class DraggableLine;
class LineList;
class LiveView;
class UndoStack;
class WindowFrame;

enum EditorMode { EDITOR_EDIT, EDITOR_RUN };
enum EditorWidth { EDITOR_HALF, EDITOR_FULL };

/// The program editor beside the map; the HUD owns it. It binds the lines on show to a robot and its stored program,
/// and carries out what its controls ask for. Leaving the scene, for whatever reason, stores the program on show.
class AIWindow : public engine::Panel, public LiveInstance<AIWindow> {
public:
    /// How long the window takes to slide in or out, or to widen or narrow.
    static constexpr float SLIDE_SECONDS = 0.1f;

    /// `size` is that of `EDITOR_HALF`.
    static AIWindow* create(engine::Size size) { return engine::make<AIWindow>(size); }
    AIWindow();
    ~AIWindow() override;
    bool init(engine::Size size);

    /// False during a slide, a change of width, a drag, the palette and the parameter editor. The window's controls
    /// and the HUD's do nothing meanwhile.
    [[nodiscard]] bool isReady() const { return ready_; }
    /// Claims the window for one of those; false when another has it.
    [[nodiscard]] bool beginAnimation() { return std::exchange(ready_, false); }
    /// Makes the window ready again.
    void finishedAnimation() { ready_ = true; }

    // Place and size.

    /// Also makes it the home of the slide.
    void setWinPosition(engine::Vec2 position);
    /// These two slide, and only when ready.
    void show();
    void hide();
    [[nodiscard]] engine::Size initialSize() const { return initialSize_; }
    [[nodiscard]] EditorWidth editorWidth() const;
    void resizeWindow(engine::Size size);
    /// Changes the width only.
    void resizeWindowAnimated(engine::Size size);
    void hideAllTags();
    /// The height in the world of the toolbar's upper edge, or of the window's lower edge when the toolbar is empty.
    [[nodiscard]] float toolbarTop() const;
    /// The same for the hint's upper edge while the hint shows.
    [[nodiscard]] float hintTop() const;

    /// Points the tutorial's arrow at the first line's add-command button.
    void highlightAddCommanButton();
    void removeTutorialArrow();

    // The robot and its program.

    /// The robot whose program is on show; null when there is none or it has left the battle.
    [[nodiscard]] BaseRobot* robot() const;
    /// Saves the program on show and loads that of `robot`, or none. The title bar shows whose program it is.
    void setRobot(BaseRobot* robot);
    /// The robot on show has been destroyed: the window says so, and goes on saying it when the wreck has gone and no
    /// robot is on show, until another robot is.
    void showRobotDestroyed();
    void loadAI();
    /// Stores a changed program and hands it to its robot.
    void saveAI();
    /// The program on show as a document. The chips take the numbers that they have in it.
    std::string getCurrentAIData();
    /// An empty text gives one empty line, and one that cannot be read gives none, if the player can add one.
    void loadFromData(std::string_view text);
    void onButtonCloseClick();
    /// For a moment, the arrow that bobs over a robot points at the one whose program this is.
    void pointAtRobot();

    // Editing.

    void deleteLine(DraggableLine* line);
    void duplicateLine(DraggableLine* line);
    /// Follows every editing step; does nothing when the program is as last recorded.
    void addUndoRecord();
    void resetUndoStack();
    void undo();
    void redo();

    // The live view. The robot on show calls the last three around each run of its program.

    [[nodiscard]] EditorMode mode() const { return mode_; }
    void setIsRunning(bool running);
    void updateUI() {}
    void clearDebugInfo(bool full);
    void finishDebugInfo();

    // For the lines and chips.

    [[nodiscard]] LineList& lineList() const;
    [[nodiscard]] DragController& drag() const { return *drag_; }
    /// A touch on a line or chip has ended while the battle runs.
    void countRunTap(bool isTap);

protected:
    void onExit() override;

private:
    /// What stays known of the robot on show after it has left the battle.
    struct Binding {
        engine::RefPtr<BaseRobot> robot;
        RobotIdentity identity;
        int objectId = 0;
        std::string folder; ///< Of its programs, on the level where it was bound.
    };

    void bindControls();
    [[nodiscard]] bool isEditable() const;
    /// A click handler that acts only while the window is ready, in edit mode and showing a robot.
    std::function<void()> whenEditable(std::function<void()> handler);
    [[nodiscard]] int robotId() const { return bound_ ? bound_->objectId : -1; }
    /// The text, unless it is the stored one.
    std::optional<std::string> storeChangedProgram();
    void runOnRobot(std::string_view text);
    void onButtonExpandClick();
    void onButtonCollapseClick();
    void setWidth(EditorWidth width);
    void showNotice(TextId text);
    void confirm(TextId question, TextId okTitle, std::function<void()> action);

    void onButtonAddLineClick();
    void onAddChip(LineOpEvent request);
    void onChipMoved(DraggableButton* chip);
    void onShowChipSettingsDialog();
    void onHideChipSettingsDialog();

    /// Shows the robot's stored program in use, has the robot run it, and starts its history.
    void switchToStoredProgram();
    [[nodiscard]] AIClipboard referenceToProgram() const;
    void onButtonTagClick(int tag);
    void onButtonCopyClick();
    void onButtonPasteClick();
    void onPasteCallbackOK();
    void onButtonClearClick();
    void onClearCallbackOK();

    void onButtonUndoClick();
    void onButtonRedoClick();
    void showRecord(const std::optional<std::string>& text);
    void updateUndoButtons();

    WindowFrame* frame_ = nullptr;
    engine::Node* tutorialArrow_ = nullptr;
    std::unique_ptr<DragController> drag_;
    std::unique_ptr<UndoStack> undoStack_;
    std::unique_ptr<LiveView> liveView_;
    std::vector<engine::Connection> connections_;

    std::optional<Binding> bound_;
    bool destroyedShown_ = false;
    /// The blank chip that the palette was last opened for.
    engine::RefPtr<DraggableButton> newChip_;
    engine::Size initialSize_;
    engine::Vec2 winPosition_;
    EditorMode mode_ = EDITOR_EDIT;
    int runTapCount_ = 0;
    bool ready_ = true;
};

} // namespace vq
