#pragma once

#include "core/LiveInstance.h"
#include "engine/scene/Scene.h"

#include <vector>

namespace engine {
class NineSliceSprite;
class Text;
} // namespace engine

namespace vq {

class AIWindow;
class BaseRobot;
class DialogChipSettings;
class HelpButton;
class PCButton;
class PlayBar;

enum UIMode : int {
    UI_MODE_NONE,
    UI_MODE_MAP,    ///< The map alone; the play bar is centred.
    UI_MODE_EDITOR, ///< The editor beside the map; the play bar is centred on the right half.
};

/// The battle's HUD: it starts, pauses and leaves the battle, opens its dialogs and owns the program editor.
/// The battle driver owns it. Its buttons and the tap on a robot do nothing while the editor is not ready.
class BattleUILayer : public engine::Layer, public LiveInstance<BattleUILayer> {
public:
    static BattleUILayer* create() { return engine::make<BattleUILayer>(); }
    BattleUILayer();
    ~BattleUILayer() override;
    bool init();
    /// The part of the set-up that needs the map and its robots: the split view keeps the map clear of the controls,
    /// and on the very first play the play bar waits for a program.
    void init_ui();

    /// Counts a time goal down in the title.
    void update(float dt) override;
    void setTitle(std::string_view text);
    void setUIMode(UIMode mode);

    // The buttons.

    /// Starts the battle, pauses it or lets it go on.
    void pauseCallback();
    void replayCallback();
    void exitCallback();
    void infoCallback();
    void tipsCallback();

    /// Shows the result dialog; only the first call counts.
    void showComplete(bool won, bool newLineRecord, bool newTimeRecord);

    // The editor.

    /// Selects the robot and opens the editor on it, unless its program is the level's own.
    void onRobotClick(BaseRobot* robot);
    void closeAIEditor();

    // For dialogs, which call the two in pairs.

    void showBlurLayer();
    void hideBlurLayer();

    // Guidance.

    /// Draws the eye to the help button, with an arrow unless `plain`. Never in player-level mode.
    void highlightHelp(bool plain);
    void removeHelpHighlight();
    /// Sets the highlight from the help progress.
    void updateHelpLabel();
    /// Points at the player's first robot until a robot is selected.
    void highlightRobot();
    void showPlayBar();

private:
    void addControls();
    void addEditor();
    /// Beside the editor: the screen's right half, less the column of buttons and the play bar, with the help's
    /// highlight.
    [[nodiscard]] engine::Rect splitViewFrame() const;
    /// Without the editor: the screen less the column of buttons with the help's highlight, above the play bar and
    /// below the clock. Sets the clock.
    [[nodiscard]] engine::Rect clearViewFrame();
    /// Where that column begins, less a gap.
    [[nodiscard]] float columnLeft() const;
    void onMapTap(engine::Vec2 point, bool afterCover);
    void startBattle();
    void setBattlePaused(bool paused);
    /// Pauses a running battle for a dialog; false when none may open now.
    [[nodiscard]] bool prepareForDialog();
    [[nodiscard]] bool mayLeave() const;

    PlayBar* playBar_ = nullptr;
    PCButton* buttonBack_ = nullptr;
    PCButton* buttonInfo_ = nullptr;
    HelpButton* buttonTips_ = nullptr;
    engine::Text* titleText_ = nullptr;
    engine::NineSliceSprite* titlePlate_ = nullptr;
    AIWindow* editor_ = nullptr;
    /// In the scene only while it is open.
    engine::RefPtr<DialogChipSettings> chipSettings_;
    /// The pictures of the page that the tips open on, loaded with the scene.
    std::vector<engine::RefPtr<engine::Node>> tipsPictures_;

    UIMode uiMode_ = UI_MODE_NONE;
    bool resultShown_ = false;
};

} // namespace vq
