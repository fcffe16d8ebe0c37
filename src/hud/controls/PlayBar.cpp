/*
 * Sets a button at each end of the speed slider and switches between a running and a paused look
 * when its owner says so. Play and pause share one place and one handler, and showPlayButton keeps
 * exactly one of them visible. The bar does not track the battle itself, so the owner must call
 * showRunning and showPaused as the battle changes.
 */
#include "hud/controls/PlayBar.h"

#include "core/text/LangManager.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "hud/controls/HudButton.h"
#include "hud/controls/SpeedSlider.h"

using namespace engine;

namespace vq {
namespace {

/// From an end of the slider to the centre of the button beside it.
constexpr float BUTTON_DISTANCE = 85;
constexpr float SIGN_RISE = 62;
constexpr float SIGN_SCALE = 0.5f;
constexpr float BLINK_SECONDS = 0.5f;

} // namespace

bool PlayBar::init(const Handler& onPlayOrPause, const Handler& onReplay) {
    speedSlider_ = SpeedSlider::create();
    addChild(speedSlider_);

    pausedSign_ = Sprite::create(letteredImage("imgs/paused"));
    pausedSign_->setName("paused_sign");
    pausedSign_->setScale(SIGN_SCALE);
    pausedSign_->setPositionY(SIGN_RISE);
    pausedSign_->setVisible(false);
    addChild(pausedSign_);

    // A slider 400 wide gives 200 + 85 = 285, so play and pause stand at -285 and replay at 285.
    const float reach = speedSlider_->contentSize().width / 2 + BUTTON_DISTANCE;
    const auto addButton = [this](std::string_view icon, const Handler& handler, float x) {
        HudButton* button = HudButton::create(icon, handler);
        // Starting the battle, or starting it again, cannot be taken back; pausing is as weighty.
        button->setDeliberate(true);
        button->setPositionX(x);
        addChild(button);
        return button;
    };
    buttonPause_ = addButton("pause", onPlayOrPause, -reach);
    buttonPlay_ = addButton("play", onPlayOrPause, -reach);
    buttonReplay_ = addButton("replay", onReplay, reach);
    showPlayButton(true);
    return true;
}

Rect PlayBar::reach() const {
    // Pause is left out because it stands where play does.
    const Rect covered =
        speedSlider_->boundingBox().united(buttonPlay_->boundingBox()).united(buttonReplay_->boundingBox());
    // The children's boxes are in the bar's own space, and adding its position takes them to the
    // parent's.
    return {position() + covered.origin, covered.size};
}

void PlayBar::showPlayButton(bool shown) {
    buttonPlay_->setVisible(shown);
    buttonPause_->setVisible(!shown);
}

void PlayBar::showRunning() {
    showPlayButton(false);
    // Ends a blink still running, so that the next pause does not add a second one to it.
    pausedSign_->stopAllActions();
    pausedSign_->setVisible(false);
}

void PlayBar::showPaused() {
    showPlayButton(true);
    pausedSign_->setVisible(true);
    pausedSign_->runAction(act::blink(BLINK_SECONDS));
}

void PlayBar::unlockSpeed() {
    speedSlider_->unlock();
}

} // namespace vq
