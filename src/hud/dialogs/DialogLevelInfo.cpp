/*
 * Fills the layout with labels in the player's language and the level's own texts, then takes the
 * hint's row out if the hint is empty. `init` shows the HUD's blur layer, and the backdrop, the
 * close button and the back key all end in `onButtonCloseClick`, which hides it again. Both ends
 * go through `BattleUILayer::_instance`, so that layer must exist for as long as the dialog does.
 */
#include "hud/dialogs/DialogLevelInfo.h"

#include "core/DataManager.h"
#include "hud/BattleUILayer.h"

using namespace engine;

namespace vq {
namespace {

constexpr float HINT_MARGINS = 100;
constexpr float HINT_ROW_HEIGHT = 120;

std::string levelInfo(std::string_view key) {
    return LangManager::getInstance()->getLevelInfoName(DataManager::getInstance()->currentLevelKey, key);
}

std::string levelTitle() {
    DataManager& data = *DataManager::getInstance();
    // In this mode the name stands alone, without a level number.
    if (data.playerLevelMode)
        return levelInfo("name");
    return levelTitleOf(TextId::LEVEL_TITLE_INFO, data.currentLevelNumber(), levelInfo("name"));
}

/// A label before its text, with the colon of the language: Chinese takes the full-width one.
std::string labelOf(TextId id) {
    return textOf(id) + (LangManager::getInstance()->isChinese() ? "：" : ":");
}

} // namespace

bool DialogLevelInfo::init() {
    BattleUILayer::_instance->showBlurLayer();
    loadFrame("battle_scene/SceneLevelInfo.csb");
    dismissOnBackdrop(*widget("Panel_Background"), [this] { onButtonCloseClick(); });
    widget("button_close")->onClick([this] { onButtonCloseClick(); });

    setText("label_task", labelOf(TextId::TASK));
    setText("label_hint", labelOf(TextId::LEVEL_HINT));
    setLevelText("text_title", levelTitle());
    setLevelText("text_task", levelInfo("task"));
    Text* hint = setLevelText("text_hint", levelInfo("hint"));
    // The width follows the panel's: one 700 points wide leaves the hint 600.
    hint->setContentSize({mainPanel()->contentSize().width - HINT_MARGINS, 0});
    if (hint->text().empty())
        removeHintRow();

    addStripe();
    return true;
}

Text* DialogLevelInfo::setLevelText(std::string_view name, std::string_view text) const {
    Text* node = setText(name, text);
    node->setFont(levelTextFont());
    return node;
}

void DialogLevelInfo::removeHintRow() {
    for (const char* name : {"label_hint", "text_hint"})
        widget(name)->setVisible(false);
    // The panel loses as much height as the task's row then goes down: at 120 points, a panel 500
    // tall becomes 380 and a label at 300 goes to 180.
    resizePanel(mainPanel()->contentSize() - Size{0, HINT_ROW_HEIGHT});
    for (const char* name : {"label_task", "text_task"})
        widget(name)->setPositionY(widget(name)->position().y - HINT_ROW_HEIGHT);
}

void DialogLevelInfo::onButtonCloseClick() {
    close();
    BattleUILayer::_instance->hideBlurLayer();
}

} // namespace vq
