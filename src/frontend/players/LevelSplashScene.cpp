#include "frontend/players/LevelSplashScene.h"

#include "core/DataManager.h"
#include "core/scene/TransScene.h"
#include "core/text/LangManager.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "frontend/download/ForeignText.h"

using namespace engine;

namespace vq {
namespace {

constexpr int FONT_SIZE = 76;
constexpr float SIDE_MARGIN = 60;
constexpr float NAMED_SECONDS = 2;
constexpr float NAMELESS_SECONDS = 1;

} // namespace

bool LevelSplashScene::init() {
    const LangManager* lang = LangManager::getInstance();
    const std::string name = shownName(lang->getLevelInfoName(DataManager::getInstance()->currentLevelKey, "name"));

    Label* label = Label::create(name.empty() ? textOf(TextId::LEVEL_N) : name, "fonts/syht.ttf",
                                 static_cast<float>(FONT_SIZE + lang->getFontSizeOffset(FONT_TITLE)));
    label->setPosition(contentSize().center());
    label->scaleToWidth(std::min(label->contentSize().width, contentSize().width - 2 * SIDE_MARGIN));
    addChild(label);

    runAction(act::after(name.empty() ? NAMELESS_SECONDS : NAMED_SECONDS, [] { TransScene::transTo(SCENE_BATTLE); }));
    return true;
}

} // namespace vq
