/*
 * Gives the menu screens their common parts and their ways out. Dialogs are tracked through the
 * blur layer under them, and consent through a file on disk. Leaving for another scene goes
 * through `standStill` first, while quitting does so only once the quit has been requested.
 */
#include "frontend/menu/MenuScreen.h"

#include "core/DataManager.h"
#include "core/save/Saving.h"
#include "core/sound/SoundManager.h"
#include "effects/UIBackground.h"
#include "engine/io/Files.h"
#include "engine/scene/FrameDriver.h"
#include "frontend/main/MainScene.h"
#include "frontend/menu/SaveNotices.h"
#include "ui/assistant/ALSSprite.h"
#include "ui/buttons/PCButton.h"
#include "ui/dialogs/BlurEvent.h"
#include "ui/dialogs/BlurLayer.h"
#include "ui/dialogs/DialogMessageBox.h"
#include "ui/dialogs/Modal.h"
#include "ui/privacy/DialogPrivacyPolicy.h"

using namespace engine;

namespace vq {
namespace {

constexpr int Z_BACKGROUND = -2;
constexpr int Z_WANDERING_ASSISTANT = -1;
constexpr int Z_ASSISTANT = 10;
constexpr float CORNER_MARGIN = 80;
constexpr float WIDE_SCREEN_MARGIN = 55;

std::string consentFile() {
    return files::writablePath() + "privacy.flg";
}

} // namespace

void MenuScreen::addBackground() {
    UIBackground* background = UIBackground::create();
    // Each axis is scaled on its own, so the backdrop fills the screen even if its proportions
    // change. An empty size is skipped, as it would divide by zero.
    if (const Size size = background->contentSize(); size != Size{})
        background->setScaleXY(visibleSize().width / size.width, visibleSize().height / size.height);
    addChild(background, Z_BACKGROUND, TAG_BACKGROUND);
}

ALSSprite* MenuScreen::addAssistant(Vec2 home, AssistantState state) {
    ALSSprite* assistant = ALSSprite::create(home, state);
    // The sprite is given both of its z orders before it joins the screen, where it starts at the
    // wandering one whatever its state.
    assistant->wanderZOrder = Z_WANDERING_ASSISTANT;
    assistant->normalZOrder = Z_ASSISTANT;
    addChild(assistant, Z_WANDERING_ASSISTANT);
    return assistant;
}

void MenuScreen::showDialog(Node* dialog) {
    BlurLayer::showOn(*this);
    // Only the blur layer is removed here, not the dialog.
    hideBlurListener_ = EVENT_HIDE_BLUR_LAYER.listen([this] { removeChildByTag(TAG_BLUR_LAYER); });
    addChild(dialog, Z_DIALOG);
}

bool MenuScreen::isDialogOpen() const {
    // The blur layer stands for the dialog, so this stays true until the hide event has removed
    // that layer.
    return childByTag(TAG_BLUR_LAYER) != nullptr;
}

void MenuScreen::showNotice(TextId text) {
    addChild(DialogMessageBox::create(MESSAGE_BOX_NOTICE, text), Z_MESSAGE);
}

void MenuScreen::onBackKey(std::function<void()> handler) {
    listeners().keys.released = [handler = std::move(handler)](Key key) {
        // The order of the tests matters: other keys are never offered to a modal, and a modal
        // that takes the back key keeps it from the handler.
        if (key == Key::BACK && !passBackKeyToModal())
            handler();
    };
}

void MenuScreen::standStill() {
    removeChildByTag(TAG_BACKGROUND);
    unscheduleUpdate();
}

void MenuScreen::leaveFor(SceneId scene) {
    standStill();
    TransScene::transTo(scene);
}

void MenuScreen::leaveForTitle() {
    // Set before the change of scene begins, so that it is in place when the main scene reads it.
    MainScene::init_layout = START_LAYOUT;
    leaveFor(SCENE_MAIN);
}

void MenuScreen::quitGame() {
    askToQuit();
    // Asking may not lead to a quit; without a request the screen keeps its backdrop and its
    // updates.
    if (frameDriver().isQuitRequested())
        standStill();
}

void MenuScreen::askForConsent() {
    DialogPrivacyPolicy* dialog = DialogPrivacyPolicy::create();
    dialog->callbackOK = onPrivacyCallbackOK;
    dialog->callbackCancel = [this] { onPrivacyCallbackCancel(); };
    addChild(dialog, Z_MESSAGE);
}

void MenuScreen::onPrivacyCallbackOK() {
    playSound(SOUND_BUTTON_1);
    // An earlier consent is not written again. What counts later is that the file exists, not what
    // it holds.
    if (!hasConsent())
        saving::write(SaveKind::PRIVACY, consentFile(), "1");
}

void MenuScreen::onPrivacyCallbackCancel() {
    playSound(SOUND_BUTTON_1);
    quitGame();
}

bool hasConsent() {
    return saving::isFile(consentFile());
}

float buttonColumnX() {
    // On a screen 1280 points wide this gives 1200, or 1145 when it counts as wide.
    return visibleSize().width - CORNER_MARGIN - (DataManager::getInstance()->wideScreen ? WIDE_SCREEN_MARGIN : 0);
}

PCButton* createBackButton(std::function<void()> onClick) {
    PCButton* button = PCButton::create("ui/button_back_up.png", "ui/button_back_hover.png", "ui/button_back_down.png",
                                        {}, "ui/button_back_frame.png");
    button->setName("button_back");
    button->setDeliberate(true);
    button->setPosition({buttonColumnX(), visibleSize().height - CORNER_MARGIN});
    button->onClick(std::move(onClick));
    return button;
}

} // namespace vq
