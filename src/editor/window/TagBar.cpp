/*
 * Builds a row of numbered tabs and shares the given room among those that the game's mode offers.
 * Every button is made in init whatever the mode; fit then sets the size, place and visibility of
 * each, and must run again when the room changes. A single highlight node moves from button to
 * button as a child of the current one, and fitHighlight matches it to the tabs' size after either
 * kind of change.
 */
#include "editor/window/TagBar.h"

#include "core/DataManager.h"
#include "core/text/LangManager.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/text/Label.h"
#include "ui/buttons/PCButton.h"

using namespace engine;

namespace vq {
namespace {

constexpr std::string_view DARK_IMAGE = "battle_scene/tag_down_battle.png";
constexpr std::string_view LIT_IMAGE = "battle_scene/tag_up_battle.png";
constexpr Rect CAP_INSETS{20, 20, 20, 20};
constexpr std::string_view FONT = NUMBER_FONT;
constexpr float FONT_SIZE = 22;
constexpr Color3 NUMBER_COLOR{55, 138, 218};
constexpr Color3 LIT_NUMBER_COLOR{25, 67, 125};

constexpr int CAMPAIGN_TAG_COUNT = 3;
constexpr float MAX_PITCH = 120;
/// The least from one tag to the next that leaves a tag easy to read and to hit.
constexpr float LEAST_PITCH = 46;
constexpr float GAP = 4;
constexpr float LEFT_MARGIN = 8;
constexpr float TOOLTIP_DISTANCE = 50;

} // namespace

bool TagBar::init() {
    // A tooltip lies over the tags to its right.
    for (int tag = AI_TAG_COUNT; tag >= 1; --tag) {
        buttons_[tag - 1] = createButton(tag);
        addChild(buttons_[tag - 1]);
    }

    NineSliceSprite* face = NineSliceSprite::create(LIT_IMAGE);
    face->setName("tag_highlight");
    face->setCapInsets(CAP_INSETS);
    face->setAnchor({});
    highlightNumber_ = Label::create("", FONT, FONT_SIZE);
    highlightNumber_->setTextColor(LIT_NUMBER_COLOR);
    face->addChild(highlightNumber_);
    // The counted reference keeps the face alive while no tab holds it, as before the first
    // highlightCurrentTag.
    highlight_ = face;
    return true;
}

PCButton* TagBar::createButton(int tag) {
    const std::string number = std::to_string(tag);
    PCButton* button = PCButton::create(DARK_IMAGE, DARK_IMAGE, LIT_IMAGE);
    button->setName("tag_" + number);
    button->setAnchor({});
    button->setScale9Enabled(true);
    button->setCapInsets(CAP_INSETS);
    button->setTitleFontName(FONT);
    button->setTitleFontSize(FONT_SIZE);
    button->setTitleText(number);
    button->setTitleColor(NUMBER_COLOR);
    button->titleColorNormal = NUMBER_COLOR;
    button->tooltipText = textOf(TextId::PROGRAM) + " " + number;
    return button;
}

void TagBar::onTagClick(const std::function<void(int)>& handler) {
    // Each button holds its own copy of the handler and its number, counted from 1, so the
    // caller's function object need not outlive this call.
    for (int tag = 1; tag <= AI_TAG_COUNT; ++tag)
        buttons_[tag - 1]->onClick([handler, tag] { handler(tag); });
}

int TagBar::count() {
    const DataManager& data = *DataManager::getInstance();
    return data.playerLevelMode || data.challengeMode ? AI_TAG_COUNT : CAMPAIGN_TAG_COUNT;
}

float TagBar::leastRoom() {
    return LEFT_MARGIN + float(count()) * LEAST_PITCH;
}

void TagBar::fit(float room) {
    const int count = TagBar::count();
    // With 3 tags, a room of 308 gives a pitch of (308 - 8) / 3 = 100, while 488 would give 160
    // and is held to 120.
    const float pitch = std::min(MAX_PITCH, (room - LEFT_MARGIN) / float(count));
    for (int i = 0; i < AI_TAG_COUNT; ++i) {
        PCButton* button = buttons_[i];
        const float height = button->normalTextureSize().height;
        button->setVisible(i < count);
        button->setContentSize({pitch - GAP, height});
        // Places run leftward from the node: 3 tags at a pitch of 100 start at -300, -200 and
        // -100, and the last ends at -4 because of the gap. Tabs past the count would land at 0 or
        // beyond, but are hidden.
        button->setPosition({float(i - count) * pitch, -height});
        button->tooltipOffset = {pitch + TOOLTIP_DISTANCE, 0};
    }
    fitHighlight();
}

void TagBar::highlightCurrentTag(int tag) {
    // Detaching comes before the range check, so a number outside 1 to AI_TAG_COUNT leaves no tab
    // highlighted.
    highlight_->removeFromParent();
    if (tag < 1 || tag > AI_TAG_COUNT)
        return;
    buttons_[tag - 1]->addChild(highlight_);
    highlightNumber_->setText(std::to_string(tag));
    fitHighlight();
}

void TagBar::fitHighlight() {
    // The first button can stand for whichever holds the highlight, since fit gives them all one
    // size.
    const Size size = buttons_.front()->contentSize();
    highlight_->setContentSize(size);
    highlightNumber_->setPosition(size.center());
}

} // namespace vq
