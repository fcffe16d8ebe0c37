/*
 * Looks up the current level's name and builds the title label with a rule beneath it.
 */
#include "frontend/menu/LevelTitle.h"

#include "core/DataManager.h"
#include "core/text/LangManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameDriver.h"
#include "engine/text/Label.h"
#include "frontend/download/ForeignText.h"
#include "ui/Layouts.h"

using namespace engine;

namespace vq {
namespace {

constexpr float FONT_SIZE = 76;
constexpr float SIDE_MARGIN = 40;
/// From the bottom of the name to the middle of the rule under it.
constexpr float RULE_DROP = 14;

} // namespace

std::string currentLevelName() {
    // The key is read at the moment of the call, so the current level must be set beforehand.
    return shownName(LangManager::getInstance()->getLevelInfoName(DataManager::getInstance()->currentLevelKey, "name"));
}

Node* createLevelTitle(std::string_view name, std::string_view font) {
    const std::string text = name.empty() ? textOf(TextId::LEVEL_N) : std::string(name);
    Label* title = Label::create(text, font, fontSizeOf(FONT_SIZE, FONT_TITLE));
    title->setName("level_title");
    // Leaves 40 points free on each side: a screen 1280 points wide gives the name 1200.
    title->fitInto({visibleSize().width - 2 * SIDE_MARGIN, 0}, READABLE_TEXT_SIZE);
    // Fades with the name.
    title->setCascadesOpacity(true);
    Sprite* rule = Sprite::create("common/level_title_rule.png");
    // Placed in the label's own space, after the text has been fitted: half its width across, and
    // 14 points below its bottom edge.
    rule->setPosition({title->contentSize().width / 2, -RULE_DROP});
    title->addChild(rule);
    return title;
}

} // namespace vq
