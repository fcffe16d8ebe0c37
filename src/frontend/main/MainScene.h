#pragma once

#include "engine/base/Event.h"
#include "frontend/menu/MenuScreen.h"

namespace engine {
struct Touch;
}

namespace vq {

class ButtonDataPiece;
class LevelButton;
class LevelMap;
class TitleLayout;

enum MainSceneLayout : int { NO_LAYOUT = 0, START_LAYOUT = 1, LEVEL_LAYOUT = 2 };

/// The title screen and the level map. One of them is shown at a time, and the assistant flies between the two.
class MainScene : public MenuScreen {
public:
    /// What the next such scene opens with; whoever leaves for it sets this first.
    static inline MainSceneLayout init_layout = START_LAYOUT;
    /// What was shown last. It outlives the scene.
    static inline MainSceneLayout current_layout = NO_LAYOUT;

    static engine::Scene* createScene() { return engine::Scene::holding(engine::make<MainScene>()); }
    bool init();

    /// Does nothing for the layout on show.
    void switchLayout(MainSceneLayout layout, bool animated);
    void update(float dt) override;

protected:
    void onEnterTransitionFinished() override;

private:
    void initStartLayout();
    void initLevelLayout();
    /// Where the level map begins, below the assistant and its words.
    [[nodiscard]] float mapTop() const;
    /// The assistant's words on the map keep above this: clear of the map and of every level on it.
    [[nodiscard]] float bubbleFloor() const;
    void initAssistant();
    void listenToInput();

    void showStartLayout(bool animated);
    void hideStartLayout(bool animated);
    void showLevelLayout(bool animated);
    void hideLevelLayout(bool animated);
    void switchDone() { switching_ = false; }
    void sendAssistantToTitle();
    void sendAssistantToMap(bool animated);
    void chooseAssistantLine();

    void onTouchEnded(const engine::Touch& touch);
    void goBack();
    void onButtonStartClick();
    void onButtonExitClick();
    void onButtonOptionsClick();
    void onButtonPlayerLevelClick();
    void onButtonZenqaClick() { makerIconTapped_ = true; }
    void onButtonSltsClick() { showNotice(TextId::MESSAGE_SLTS); }
    void onButtonBackClick();

    // Into a level or a piece of lore: MainSceneLevels.cpp.

    [[nodiscard]] bool takesMapTaps() const { return !entering_ && !switching_ && !isDialogOpen(); }
    void onButtonLevelClick(LevelButton& button);
    void onButtonDataClick(const ButtonDataPiece& piece);
    void onStartLevel();
    void startEnterAnimation(LevelButton& button);
    void showLevelTitle();
    void enterBattle();

    TitleLayout* startLayout_ = nullptr;
    LevelMap* levelLayout_ = nullptr;
    ALSSprite* assistant_ = nullptr;
    LevelButton* selectedButton_ = nullptr;
    /// What the assistant may say on the map at the player's progress.
    std::vector<int> alsDialogueIds_;
    engine::Connection startLevelListener_;

    MainSceneLayout layout_ = NO_LAYOUT;
    bool switching_ = false;       ///< The map is sliding in or out.
    bool entering_ = false;        ///< The zoom into a level has begun.
    bool makerIconTapped_ = false; ///< The next back key on the title does not quit.
    /// The press on the title, which starts the game, was meant for what covered the title lately.
    bool startPressHeld_ = false;
};

} // namespace vq
