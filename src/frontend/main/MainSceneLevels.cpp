// The main scene's way from a tap on the map into a level or a piece of lore.

#include "engine/action/Actions.h"
#include "engine/scene/FrameDriver.h"
#include "frontend/dialogs/DialogChallengeMode.h"
#include "frontend/dialogs/DialogDiary.h"
#include "frontend/main/MainScene.h"
#include "frontend/map/LevelButton.h"
#include "frontend/map/LevelMap.h"
#include "frontend/menu/LevelTitle.h"
#include "frontend/menu/StartLevel.h"
#include "ui/assistant/ALSSprite.h"
#include "ui/buttons/ButtonDataPiece.h"

using namespace engine;

namespace vq {
namespace {

constexpr float ZOOM = 10;
constexpr float ZOOM_SECONDS = 0.8f;
constexpr float ZOOM_EASE_RATE = 8;
constexpr float PAN_EASE_RATE = 7;

constexpr int Z_LEVEL_TITLE = 201;
constexpr float TITLE_FADE_SECONDS = 0.5f;
constexpr float TITLE_SECONDS = 2;

} // namespace

void MainScene::onButtonLevelClick(LevelButton& button) {
    // Refuses the tap while the map slides, a dialog is open or a level is already being entered.
    if (!takesMapTaps())
        return;
    DataManager* data = DataManager::getInstance();
    // The button and the key are stored before anything is sent or shown, because onStartLevel
    // zooms into the stored button and enterBattle reads the current level.
    selectedButton_ = &button;
    data->currentLevelKey = button.levelKey;

    if (!data->challengeMode)
        EVENT_START_LEVEL.send();
    else if (const LevelDataConfig* level = data->currentLevel())
        showDialog(DialogChallengeMode::create(*level));
}

void MainScene::onButtonDataClick(const ButtonDataPiece& piece) {
    if (takesMapTaps())
        showDialog(DialogDiary::create(piece.text, piece.imagePath));
}

void MainScene::onStartLevel() {
    // The exchange sets the flag and tests its old value in one step, so a second start event
    // cannot begin a second zoom.
    if (std::exchange(entering_, true))
        return;
    levelLayout_->freeze();
    prepareLevelStart();
    if (selectedButton_)
        startEnterAnimation(*selectedButton_);
}

void MainScene::startEnterAnimation(LevelButton& button) {
    levelLayout_->bringToFront(button);
    // The focus is read once below, so a button still drifting would wander away from the point
    // being zoomed into.
    button.stopMove();
    button.turnBlack(ZOOM_SECONDS);

    const Size screen = visibleSize();
    const Vec2 focus = button.parent()->toWorld(button.position());
    // Scaling works around the anchor, so it is put on the button while the pan brings that point
    // to the middle. On a 600 by 1000 screen a button at (150, 750) gives the anchor (0.25, 0.75)
    // and a pan of (150, -250).
    setAnchor({focus.x / screen.width, focus.y / screen.height});
    runAction(act::eased(act::scaleTo(ZOOM_SECONDS, ZOOM), ease::in(ZOOM_EASE_RATE)));
    runAction(act::eased(act::moveBy(ZOOM_SECONDS, screen.center() - focus), ease::in(PAN_EASE_RATE)));
    // The waits add up: the title appears after 0.8 seconds and the battle follows at 2.8, unless
    // a touch enters it sooner.
    runAction(act::sequence({act::after(ZOOM_SECONDS, [this] { showLevelTitle(); }),
                             act::after(TITLE_SECONDS, [this] { enterBattle(); })}));

    // This replaces an ALS_TALK that sendAssistantToMap may have queued.
    assistant_->queuedState = ALS_FADE_OUT;
    assistant_->setState(ALS_FADE_OUT);
}

void MainScene::showLevelTitle() {
    Node* title = createLevelTitle(currentLevelName(), fontOf(FONT_TITLE));
    title->setPosition(toLocal(visibleSize().center()));
    // The scene is enlarged tenfold by now. Dividing by its scale keeps the title at its intended
    // size: 1 becomes 0.1, which the scene scales back to 1.
    title->setScale(title->scaleX() / scaleX());
    title->setOpacity(0);
    title->runAction(act::fadeIn(TITLE_FADE_SECONDS));
    addChild(title, Z_LEVEL_TITLE);
}

void MainScene::enterBattle() {
    leaveFor(DataManager::getInstance()->currentLevelNumber() == 1 ? SCENE_OPENING_MOVIE : SCENE_BATTLE);
}

} // namespace vq
