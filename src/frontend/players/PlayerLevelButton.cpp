/*
 * Fills a button with the pictures and texts that describe one level, and keeps their colours in
 * step with the button's look. An installed level is described by its own files, any other by the
 * entry passed in. The show methods can run again on the same tile: `updateUIForLevelUpdate` calls
 * them after new files arrive, so they reuse or replace what an earlier call left. The icon must
 * be shown before the author, whose place is measured from it, and `isCompleted_` must be set
 * before the rating, which is coloured by it.
 */
#include "frontend/players/PlayerLevelButton.h"

#include "core/data/LevelDataConfig.h"
#include "core/sound/SoundManager.h"
#include "core/text/LangManager.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/widget/Text.h"
#include "frontend/download/ForeignText.h"
#include "frontend/download/InstalledLevels.h"
#include "frontend/download/LevelServer.h"
#include "frontend/map/LevelButton.h"
#include "ui/Layouts.h"
#include "ui/buttons/PressPulse.h"

using namespace engine;

namespace vq {
namespace {

constexpr float NAME_SIZE = 24;
constexpr float AUTHOR_SIZE = 18;
/// A name that does not keep the first margin on each side is fitted to keep the second, in as many lines as the band
/// for it holds.
constexpr float LEAST_NAME_MARGIN = 6;
// On a tile 200 wide, a name of up to 188 stays as it is, and a wider one is fitted into 176.
constexpr float SHRUNK_NAME_MARGIN = 12;
constexpr float NAME_BAND_HEIGHT = 60;

constexpr Vec2 ICON_CORNER{15, 13};
/// Authors draw their own icons; a larger one would hide its neighbours.
constexpr float LARGEST_ICON = 48;
constexpr float AUTHOR_GAP = 5;
constexpr float AUTHOR_MARGIN = 9;

// From the top right corner, and for the mark from the top left.
constexpr Vec2 STAR_ROW_END{-6, -24};
constexpr float STAR_GAP = 2;
constexpr Vec2 SINGLE_ICON_END{-15, -26};
constexpr Vec2 VERSION_MARK_PLACE{20.5f, -20.5f};

constexpr Color3 BEATEN_COLOR = colors::YELLOW;
constexpr float BURST_SCALE = 1.5f;
constexpr float BURST_SECONDS = 0.2f;

enum RatingDisplay { RATING_JOYSTICK, RATING_STARS, RATING_SPECIAL };

RatingDisplay ratingDisplayOf(int rating, bool joystick) {
    // The joystick outranks any rating. A rating of zero or less has no stars to show and gets the
    // special icon.
    if (joystick)
        return RATING_JOYSTICK;
    return rating > 0 ? RATING_STARS : RATING_SPECIAL;
}

LevelDataConfig describeInstalled(const std::string& key) {
    LevelDataConfig level = readOwnInfo(key);
    if (level.author.empty())
        level.author = textOf(TextId::ANONYM);
    return level;
}

std::string iconFile(const std::string& key) {
    return downloadPath(key + "/icon.png");
}

} // namespace

bool PlayerLevelButton::init(const LevelDataConfig& level, bool enabled) {
    levelKey = level.key;
    loadTextures("ui/player_level_button_up.png", "ui/player_level_button_up.png", "ui/player_level_button_down.png",
                 "ui/player_level_button_disable.png");
    titleColorPressed = LevelButton::PRESSED_INK;

    // The level's own files supply the texts and rating; whether it is beaten or has an update is
    // still read from `level`.
    const LevelDataConfig shown = level.isLocal ? describeInstalled(levelKey) : level;
    nameText_ = addText(NAME_SIZE);
    nameText_->setPosition(contentSize().center());
    showName(shown.name);
    setEnabled(enabled);
    // A disabled tile stops here, so its icon and author pointers stay null.
    // `updateUIForLevelUpdate` and `applyInk` check for that.
    if (!enabled)
        return true;

    isCompleted_ = level.beaten;
    showIcon();
    authorText_ = addText(AUTHOR_SIZE);
    authorText_->setAnchor({0, 0.5f});
    showAuthor(shown.author);
    // Either source is enough to mark a joystick level.
    showRating(shown.rating, shown.joystick || level.joystick);
    showVersionMark(level);
    return true;
}

void PlayerLevelButton::updateUIForLevelUpdate() {
    const LevelDataConfig shown = describeInstalled(levelKey);
    showName(shown.name);
    if (!authorText_)
        return;

    // Cleared before `showRating`, which colours the new icons by it.
    isCompleted_ = false;
    // The new icon has the same path as the old one, so a cached texture could otherwise be shown
    // in its place.
    textureCache().remove(iconFile(levelKey));
    showIcon();
    showAuthor(shown.author);
    showRating(shown.rating, shown.joystick);
    // The exchange empties the member along with the removal, so `versionMarkSprite` does not
    // return a sprite that is gone.
    removeChild(std::exchange(versionMarkSprite_, nullptr));
}

Text* PlayerLevelButton::addText(float fontSize) {
    Text* text = Text::create({}, LangManager::getInstance()->universalFont(), fontSize);
    addChild(text);
    return text;
}

Sprite* PlayerLevelButton::addPicture(std::string_view file, Vec2 position) {
    Sprite* picture = Sprite::create(file);
    picture->setPosition(position);
    addChild(picture);
    return picture;
}

void PlayerLevelButton::showName(std::string_view name) {
    // A name cut here shows whole in the level start dialog and on the name card.
    nameText_->setText(shownName(name));
    // Undoes an earlier fitting, so that the width measured below is that of the new name at full
    // size.
    nameText_->setScale(1);
    nameText_->setContentSize({});
    if (const float width = contentSize().width; nameText_->contentSize().width > width - 2 * LEAST_NAME_MARGIN) {
        nameText_->setAlignment(TextAlign::CENTER);
        nameText_->fitInto({width - 2 * SHRUNK_NAME_MARGIN, NAME_BAND_HEIGHT}, READABLE_TEXT_SIZE);
    }
}

void PlayerLevelButton::showIcon() {
    // The sprite is made once, with the default picture, which stays when the level has no icon
    // file or the file does not load.
    if (!iconSprite_) {
        iconSprite_ = addPicture("ui/default_player_icon.png", ICON_CORNER);
        iconSprite_->setAnchor({0, 0});
    }
    const std::string file = iconFile(levelKey);
    if (Texture* own = files::isFile(file) ? Texture::load(file) : nullptr) {
        iconSprite_->setTexture(own);
        // The largest of the three is at least 48, so icons are only ever shrunk: 96 by 64 is
        // scaled by 0.5, and 32 by 32 stays at 1.
        iconSprite_->setScale(LARGEST_ICON / std::max({own->size().width, own->size().height, LARGEST_ICON}));
    }
}

void PlayerLevelButton::showAuthor(std::string_view author) {
    // The bounding box includes the scale, so this is the icon's size as seen. One of 48 by 48
    // puts the author at x = 15 + 48 + 5 = 68, y = 13 + 24 = 37.
    const Size icon = iconSprite_->boundingBox().size;
    const Vec2 place = ICON_CORNER + Vec2{icon.width + AUTHOR_GAP, icon.height / 2};
    authorText_->setText(shownName(author));
    authorText_->setPosition(place);
    authorText_->setScale(1);
    authorText_->setContentSize({});
    // The room runs from the author's start to the right margin: 200 - 68 - 9 = 123 on a tile 200
    // wide. The height allowed is at least 48, even beside a small icon.
    if (const float room = contentSize().width - place.x - AUTHOR_MARGIN; authorText_->contentSize().width > room)
        authorText_->fitInto({room, std::max(icon.height, LARGEST_ICON)}, READABLE_TEXT_SIZE);
}

void PlayerLevelButton::showRating(int rating, bool joystick) {
    // Icons of an earlier rating go first, or the new ones would lie on top of them.
    for (Sprite* icon : std::exchange(ratingIcons_, {}))
        removeChild(icon);

    const Vec2 corner = contentSize().at({1, 1});
    if (const RatingDisplay display = ratingDisplayOf(rating, joystick); display != RATING_STARS) {
        Sprite* icon = addPicture(display == RATING_JOYSTICK ? "ui/rating_joystick.png" : "ui/rating_special.png",
                                  corner + SINGLE_ICON_END);
        icon->setAnchor({1, 0.5f});
        ratingIcons_.push_back(icon);
    } else {
        // Places the stars from left to right, and a rating of 9 still shows 6.
        for (int fromRight = std::min(rating, MAX_STARS); fromRight > 0; --fromRight) {
            Sprite* star = addPicture("ui/rating_star.png", corner + STAR_ROW_END);
            const float step = star->contentSize().width + STAR_GAP;
            // The added gap cancels the one inside the last step. With stars 20 wide, the
            // rightmost stands 20 left of the row's end and the next one 42.
            star->setPositionX(star->position().x + STAR_GAP - static_cast<float>(fromRight) * step);
            ratingIcons_.push_back(star);
        }
    }
    // The sprites just made have no ink yet, and the tile may be pressed at this moment.
    applyInk();
}

void PlayerLevelButton::showVersionMark(const LevelDataConfig& level) {
    // An installed, current level has no mark. One not installed has a mark whatever
    // `updateAvailable` says.
    if (level.isLocal && !level.updateAvailable)
        return;
    versionMarkSprite_ = addPicture("ui/version_mark.png", contentSize().at({0, 1}) + VERSION_MARK_PLACE);
    versionMarkSprite_->setColor(level.isLocal ? VERSION_MARK_UPDATE : VERSION_MARK_NOT_DOWNLOADED);
}

void PlayerLevelButton::showLook(ButtonVisualState look) {
    Button::showLook(look);
    // A disabled look gets neither ink nor glow.
    if (look == BUTTON_DISABLED)
        return;
    applyInk();
    if (look == BUTTON_PRESSED)
        playPress();
    else
        removeChild(std::exchange(glowSprite_, nullptr));
}

void PlayerLevelButton::applyInk() {
    const bool pressed = look() == BUTTON_PRESSED;
    const Color3 ink = pressed ? LevelButton::PRESSED_INK : colors::WHITE;
    for (Text* text : {nameText_, authorText_})
        if (text)
            text->setTextColor(ink);
    for (Sprite* icon : ratingIcons_)
        icon->setColor(isCompleted_ && !pressed ? BEATEN_COLOR : ink);
}

void PlayerLevelButton::playPress() {
    // Repeated calls during one press keep the same glow.
    if (!glowSprite_)
        glowSprite_ = addPicture("ui/player_level_button_glow.png", effectCenter());
    // Once the touch has moved, as in a swipe across the tiles, the press glows without burst or
    // sound.
    if (hasTouchMoved())
        return;
    runPressPulse(addPicture("ui/player_level_button_frame.png", effectCenter()), BURST_SCALE, BURST_SECONDS);
    playSound(SOUND_BUTTON_1);
}

} // namespace vq
