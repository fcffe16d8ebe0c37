#include "hud/controls/SpeedSlider.h"

#include "core/DataManager.h"
#include "core/sound/SoundManager.h"
#include "core/text/LangManager.h"
#include "engine/scene/FrameDriver.h"
#include "engine/widget/Text.h"
#include "hud/controls/HudButton.h"

#include <fmt/format.h>

using namespace engine;

namespace vq {
namespace {

constexpr int NORMAL_PERCENT = 50;
constexpr float SLOWEST = 0.1f;
constexpr float FASTEST = 3;

/// What the pictures show, which a press must land on: the ball's disc, and the bar's strip from its top edge down to
/// the ends of its scale marks, about the middle of the bar's picture. The rest is clear, and a press there is the
/// map's.
constexpr float BALL_RADIUS = 31;
constexpr float BAR_TOP = 6;
constexpr float SCALE_BOTTOM = 18;
constexpr float BAR_END_MARGIN = 1;

constexpr float LABEL_FONT_SIZE = 24;
constexpr Color3 LABEL_COLOR{25, 67, 125};

/// Chinese writes a multiple with the multiplication sign.
std::string_view timesSign() {
    return LangManager::getInstance()->isChinese() ? "×" : "x";
}

} // namespace

float speedAtPercent(int percent) {
    if (percent < NORMAL_PERCENT)
        return std::max(SLOWEST, static_cast<float>(percent) / NORMAL_PERCENT);
    return 1 + (FASTEST - 1) * static_cast<float>(percent - NORMAL_PERCENT) / NORMAL_PERCENT;
}

std::string speedText(float speed) {
    return fmt::format("{:.3}{}", fmt::format("{:g}", speed), timesSign());
}

bool SpeedSlider::init() {
    setName("slider_speed");
    loadBarTexture(DataManager::getInstance()->narrowScreen ? "battle_scene/slider_speed_bg_battle_pad.png"
                                                            : "battle_scene/slider_speed_bg_battle.png");
    loadBallTextures("battle_scene/slider_speed_button_up_battle.png",
                     "battle_scene/slider_speed_button_down_battle.png",
                     "battle_scene/slider_speed_button_disable_battle.png");
    const Size bar = contentSize();
    setHitArea(
        Rect{BAR_END_MARGIN, bar.height / 2 - SCALE_BOTTOM, bar.width - 2 * BAR_END_MARGIN, BAR_TOP + SCALE_BOTTOM});
    setBallRadius(BALL_RADIUS);
    setPercent(NORMAL_PERCENT);
    setEnabled(false);
    onEvent([this](SliderEvent event) {
        if (event == SliderEvent::CHANGED)
            applySpeed();
        else if (event == SliderEvent::BALL_PRESSED)
            playSound(SOUND_BUTTON_1);
    });

    speedLabel_ = Text::create(fmt::format("1.0{}", timesSign()), NUMBER_FONT, LABEL_FONT_SIZE);
    speedLabel_->setName("text_speed");
    speedLabel_->setTextColor(LABEL_COLOR);
    speedLabel_->setVisible(false);
    ball()->addChild(speedLabel_);
    return true;
}

void SpeedSlider::unlock() {
    setEnabled(true);
    speedLabel_->setVisible(true);
}

void SpeedSlider::applySpeed() {
    const float speed = speedAtPercent(percent());
    frameDriver().setTimeGear(speed);
    if (const std::string text = speedText(speed); text != speedLabel_->text()) {
        speedLabel_->setText(text);
        playSound(SOUND_UI_MESSAGE_4);
    }
}

} // namespace vq
