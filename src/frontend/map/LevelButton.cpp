/*
 * Builds a level's hexagon, answers presses with glow, sound and scaling, and lets it drift on the
 * map. An enabled button gets a number and an icon, a locked one keeps just its hexagon. The base
 * class reports each change of state to showLook, which starts the effects. The owner has to set
 * isAbove before initJoints and homePosition before startMove. When the level starts, the drift is
 * stopped and turnBlack plays the last effect.
 */
#include "frontend/map/LevelButton.h"

#include "core/DataManager.h"
#include "core/sound/SoundManager.h"
#include "core/text/LangManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "ui/Layouts.h"
#include "ui/buttons/Drift.h"

#include <fmt/core.h>

using namespace engine;

namespace vq {
namespace {

// The tags let each kind of action be checked or stopped without touching the others.
enum ActionTag { TAG_SHRINK = 1, TAG_SWELL = 2, TAG_DRIFT = 123 };
constexpr int TAG_GLOW = 321;

constexpr float NUMBER_SIZE = 28;
constexpr float NUMBER_MARGIN = 10;
constexpr float ICON_MARGIN = 20;
// These are shares of the button's size from its lower left corner: on a button 160 high the
// number sits at 40 and the icon at 100.
constexpr Vec2 NUMBER_PLACE{0.5f, 0.25f};
constexpr Vec2 ICON_PLACE{0.5f, 0.625f};

constexpr float PRESS_SECONDS = 0.1f;
constexpr float PRESSED_SCALE = 1.1f;
constexpr int DRIFT_X = 10;
constexpr int DRIFT_Y = 20;
constexpr float RING_SCALE = 2.3f;
constexpr float RING_SHARE = 0.8f;

/// From the centre: the upper right corner, and the height of the tip.
struct Hexagon {
    Vec2 corner;
    float tip;
};

constexpr Hexagon NORMAL_HEXAGON{{80, 45}, 92};
constexpr Hexagon BIG_HEXAGON{{108, 61}, 125};

JointPair ordered(Vec2 first, Vec2 second) {
    // For (80, -45) and (80, 45) the second becomes the upper joint. Two equal points give a pair
    // for which isSingle holds.
    return first.y < second.y ? JointPair{second, first} : JointPair{first, second};
}

} // namespace

bool LevelButton::init(std::string_view key, bool enabled, bool big) {
    levelKey = key;
    // This must be set before the first call of picture, which chooses the big or the normal file
    // by it.
    isBig = big;
    loadTextures(picture("up"), picture("up"), picture("down"), picture("disable"));
    pressedGlowImage_ = picture("glow");
    titleColorNormal = colors::WHITE;
    titleColorPressed = PRESSED_INK;
    titleColorDisabled = colors::GRAY;
    // It leaves the map at once for the level.
    setDeliberate(true);
    setEnabled(enabled);
    if (!enabled)
        return true;

    // A key without level data leaves the number out, but the icon is still tried.
    if (const LevelDataConfig* level = DataManager::getInstance()->findLevel(key))
        showNumber(level->number);
    showIcon();
    return true;
}

std::string LevelButton::picture(std::string_view part) const {
    return fmt::format("ui/level_button_{}{}.png", part, isBig ? "_big" : "");
}

void LevelButton::showNumber(int number) {
    setTitleFontName(NUMBER_FONT);
    setTitleFontSize(NUMBER_SIZE);
    setTitleText(fmt::format("{:02}", number));

    Label* label = titleLabel();
    label->setPosition(contentSize().at(NUMBER_PLACE));
    label->fitInto({contentSize().width - NUMBER_MARGIN, 0}, READABLE_TEXT_SIZE);
}

void LevelButton::showIcon() {
    const std::string levels = getPath(PATH_CAMPAIGN_LEVELS);
    // A level without an icon of its own falls back to the one shared by the campaign. If neither
    // loads, iconSprite_ stays null, which showLook allows for.
    const std::string own = levels + levelKey + "/icon.png";
    Texture* texture = Texture::load(files::isFile(own) ? own : levels + "icon.png");
    if (!texture)
        return;
    iconSprite_ = Sprite::create(texture);
    iconSprite_->setPosition(contentSize().at(ICON_PLACE));
    const Size size = texture->size();
    // The longer side is fitted to half the button's width less the margin. On a button 160 wide
    // that is 60, so an icon of 120 by 100 is scaled by 0.5 and keeps its proportions.
    iconSprite_->setScale((contentSize().width / 2 - ICON_MARGIN) / std::max(size.width, size.height));
    addChild(iconSprite_);
}

void LevelButton::showLook(ButtonVisualState look) {
    Button::showLook(look);
    // A disabled button leaves before the effects, so it neither glows nor changes its scale.
    if (look == BUTTON_DISABLED)
        return;
    if (iconSprite_)
        iconSprite_->setColor(look == BUTTON_PRESSED ? PRESSED_INK : colors::WHITE);
    if (look != BUTTON_PRESSED)
        playRelease();
    else if (!hasTouchMoved())
        playPress();
}

void LevelButton::playPress() {
    // A button made without pictures has no glow image and goes on to the sound and the swelling.
    if (!pressedGlowImage_.empty()) {
        Sprite* glow = Sprite::create(pressedGlowImage_);
        glow->setPosition(effectCenter());
        glow->setOpacity(0);
        glow->runAction(act::fadeIn(PRESS_SECONDS));
        addChild(glow, 0, TAG_GLOW);
    }
    playSound(SOUND_BUTTON_1);
    if (!hasAction(TAG_SHRINK) && !hasAction(TAG_SWELL))
        runAction(act::scaleTo(PRESS_SECONDS, PRESSED_SCALE), TAG_SWELL);
}

void LevelButton::playRelease() {
    removeChildByTag(TAG_GLOW);
    // A short tap can start the shrinking while the button still swells. Both last 0.1 seconds, so
    // the shrinking ends last and leaves the scale at 1.
    if (!hasAction(TAG_SHRINK))
        runAction(act::scaleTo(PRESS_SECONDS, 1), TAG_SHRINK);
}

void LevelButton::initJoints() {
    const Hexagon& shape = isBig ? BIG_HEXAGON : NORMAL_HEXAGON;
    const auto pick = [&](float side) {
        const float x = side * shape.corner.x;
        // The third choice is the tip that points to the map's centre line. A normal button below
        // the line picks its left joints from (-80, 45), (-80, -45) and (0, 92). Each side draws
        // twice, and both draws may hit the same point.
        const Vec2 candidates[] = {{x, shape.corner.y}, {x, -shape.corner.y}, {0, isAbove ? -shape.tip : shape.tip}};
        return candidates[sharedRandom().between(0, 2)];
    };
    const Vec2 left = pick(-1);
    const Vec2 right = pick(1);
    leftJoints = ordered(left, pick(-1));
    rightJoints = ordered(right, pick(1));
}

void LevelButton::startMove() {
    Action* step = driftStep(position(), homePosition, DRIFT_X, DRIFT_Y);
    // Each step ends by starting the next from wherever the button then is. The whole sequence
    // carries the tag, so stopping it also drops the call that would go on.
    runAction(act::sequence({step, act::call([this] { startMove(); })}), TAG_DRIFT);
}

Size LevelButton::reach() const {
    // Half the size covers the button itself and the rest its drift: a button of 160 by 184
    // reaches 90 sideways and 112 up or down.
    return contentSize() / 2 + Size{DRIFT_X, DRIFT_Y};
}

void LevelButton::stopMove() {
    stopActions(TAG_DRIFT);
}

// The shade lies above the number and the icon and darkens them too, while the ring spreads from
// behind the button. The ring takes 80 percent of the time: with 0.8 seconds it has faded out
// after 0.64, before the shade is complete.
void LevelButton::turnBlack(float seconds) {
    Sprite* shade = Sprite::create(picture("black"));
    shade->setAnchor({0, 0});
    shade->setOpacity(0);
    shade->runAction(act::fadeIn(seconds));
    addChild(shade, 1);

    Sprite* ring = Sprite::create(picture("frame"));
    ring->setPosition(contentSize().center());
    const float ringSeconds = seconds * RING_SHARE;
    ring->runAction(
        act::eased(act::together({act::scaleTo(ringSeconds, RING_SCALE), act::fadeOut(ringSeconds)}), ease::sineIn));
    addChild(ring, -1);
}

} // namespace vq
