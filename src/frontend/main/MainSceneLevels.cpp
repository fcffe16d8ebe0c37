// The main scene's way from a tap on the map into a level or a piece of lore.

#include "engine/action/Actions.h"
#include "engine/scene/FrameDriver.h"
#include "engine/text/Label.h"
#include "frontend/dialogs/DialogChallengeMode.h"
#include "frontend/dialogs/DialogDiary.h"
#include "frontend/main/MainScene.h"
#include "frontend/map/LevelButton.h"
#include "frontend/map/LevelMap.h"
#include "frontend/menu/StartLevel.h"
#include "ui/assistant/ALSSprite.h"
#include "ui/buttons/ButtonDataPiece.h"
#include "ui/dialogs/BlurLayer.h"

using namespace engine;

namespace vq {
namespace {

constexpr float ZOOM = 10;
constexpr float ZOOM_SECONDS = 0.8f;
constexpr float ZOOM_EASE_RATE = 8;
constexpr float PAN_EASE_RATE = 7;

constexpr int Z_LEVEL_TITLE = 201;
constexpr int TITLE_FONT_SIZE = 76;
constexpr float TITLE_MARGIN = 40;
constexpr float TITLE_FADE_SECONDS = 0.5f;
constexpr float TITLE_SECONDS = 2;

} // namespace

void MainScene::onButtonLevelClick(LevelButton& button) {
    if (entering_ || switching_)
        return;
    DataManager* data = DataManager::getInstance();
    selectedButton_ = &button;
    data->currentLevelKey = button.levelKey;

    if (!data->challengeMode) {
        EVENT_START_LEVEL.send();
    } else if (const LevelDataConfig* level = data->currentLevel()) {
        BlurLayer::showOn(*this);
        addChild(DialogChallengeMode::create(*level), Z_DIALOG);
    }
}

void MainScene::onButtonDataClick(const ButtonDataPiece& piece) {
    if (entering_)
        return;
    BlurLayer::showOn(*this);
    addChild(DialogDiary::create(piece.text, piece.imagePath), Z_DIALOG);
}

void MainScene::onStartLevel() {
    if (std::exchange(entering_, true))
        return;
    levelLayout_->freeze();
    prepareLevelStart();
    if (selectedButton_)
        zoomInto(*selectedButton_);
}

void MainScene::zoomInto(LevelButton& button) {
    levelLayout_->bringToFront(button);
    button.stopMove();
    button.turnBlack(ZOOM_SECONDS);

    const Size screen = visibleSize();
    const Vec2 focus = button.parent()->toWorld(button.position());
    setAnchor({focus.x / screen.width, focus.y / screen.height});
    runAction(act::eased(act::scaleTo(ZOOM_SECONDS, ZOOM), ease::in(ZOOM_EASE_RATE)));
    runAction(act::eased(act::moveBy(ZOOM_SECONDS, screen.center() - focus), ease::in(PAN_EASE_RATE)));
    runAction(act::sequence({act::after(ZOOM_SECONDS, [this] { showLevelTitle(); }),
                             act::after(TITLE_SECONDS, [this] { enterBattle(); })}));

    assistant_->queuedState = ALS_FADE_OUT;
    assistant_->setState(ALS_FADE_OUT);
}

void MainScene::showLevelTitle() {
    const LangManager* texts = LangManager::getInstance();
    const std::string name = texts->getLevelInfoName(DataManager::getInstance()->currentLevelKey, "name");
    const auto fontSize = static_cast<float>(TITLE_FONT_SIZE + texts->getFontSizeOffset(FONT_TITLE));
    Label* title = Label::create(name.empty() ? textOf(TextId::LEVEL_N) : name, fontOf(FONT_TITLE), fontSize);
    title->setName("level_title");
    title->setPosition(toLocal(visibleSize().center()));
    title->scaleToWidth(std::min(title->contentSize().width, visibleSize().width - 2 * TITLE_MARGIN) / scaleX());
    title->setOpacity(0);
    title->runAction(act::fadeIn(TITLE_FADE_SECONDS));
    addChild(title, Z_LEVEL_TITLE);
}

void MainScene::enterBattle() {
    const LevelDataConfig* level = DataManager::getInstance()->currentLevel();
    leaveFor(level && level->number == 1 ? SCENE_OPENING_MOVIE : SCENE_BATTLE);
}

} // namespace vq
