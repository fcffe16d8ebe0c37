/*
 * Builds the options screen from a layout file and ties its buttons to the sound, language and
 * game data managers. The screen keeps no settings of its own: a click changes a manager, and the
 * check boxes are then set again from what the manager holds. The language picker answers through
 * an event that `init` listens for, and a new language shows once the scene is opened afresh.
 */
#include "frontend/options/OptionsScene.h"

#include "core/DataManager.h"
#include "core/Host.h"
#include "core/sound/SoundManager.h"
#include "core/text/LangManager.h"
#include "engine/text/Label.h"
#include "engine/widget/CheckBox.h"
#include "ui/buttons/PCButton.h"
#include "ui/dialogs/DialogItemSelection.h"
#include "ui/dialogs/DialogMessageBox.h"
#include "ui/dialogs/DialogStripe.h"
#include "ui/privacy/DialogPrivacySettings.h"
#include "ui/privacy/WebPages.h"

using namespace engine;

namespace vq {
namespace {

constexpr float CHINESE_HEADING_GROWTH = 6;
constexpr float TITLE_MARGIN = 50;
constexpr float PICKER_HEIGHT = 190;
constexpr float PICKER_OVERLAP = 2;
constexpr float PICKER_FONT_SIZE = 24;

void onButtonSolutionsClick() {
    const LangManager* texts = LangManager::getInstance();
    // Each Chinese variant has a page named after its language; the other languages share the
    // plain index page.
    const std::string page = texts->isChinese() ? "/index_" + texts->getLangName() + ".html" : "/index.html";
    openOutsideAddress(Host::get().webAddresses().supportPageUrl + page);
}

} // namespace

bool OptionsScene::init() {
    itemSelectedListener_ =
        EVENT_ITEM_SELECTED.listen([this](const DialogItemSelection& picker) { onItemSelected(picker); });
    addBackground();
    // The layout has to be in place before `bindButtons` and `setUpPanel`, which look its nodes up
    // by name.
    addChild(loadLocalizedLayout("scenes/SceneOptions.csb"));
    addChild(createBackButton([this] { onButtonBackClick(); }));
    bindButtons();
    setUpPanel();
    addWanderingAssistant();

    onBackKey([this] { onButtonBackClick(); });
    return true;
}

void OptionsScene::setUpPanel() {
    auto* heading = requireNode<Text>(this, "text_options");
    heading->setText(textOf(TextId::OPTIONS));
    heading->setFont(fontOf());
    // The growth is added to the size set in the layout, so a heading of 40 becomes 46 in Chinese.
    if (LangManager::getInstance()->isChinese())
        heading->setFontSize(heading->fontSize() + CHINESE_HEADING_GROWTH);

    auto* close = requireNode<Button>(this, "button_close");
    close->onClick([this] { onButtonBackClick(); });
    // The layout's own close button stays hidden, since `init` adds a back button with the same
    // action.
    close->setVisible(false);

    musicCheckBox_ = requireNode<CheckBox>(this, "checkbox_music");
    soundCheckBox_ = requireNode<CheckBox>(this, "checkbox_sound");
    // Reads both check box pointers, so it has to follow the two lookups above.
    showSwitches();
    DialogStripe::addTo(requireNode(this, "Panel_Main"), Dialog::STRIPE_MARGIN);
}

void OptionsScene::bindButtons() {
    const TextId windowMode = DataManager::getInstance()->fullscreen ? TextId::WINDOWED : TextId::FULLSCREEN;
    bindButton("button_music_switch", TextId::MUSIC, [this] { onButtonMusicSwitchClick(); });
    bindButton("button_sound_switch", TextId::SOUND, [this] { onButtonSoundSwitchClick(); });
    langButton_ = bindButton("button_switch_lang", TextId::SWITCH_LANG, [this] { onButtonSwitchLangClick(); });
    bindButton("button_reset_game", TextId::RESET_GAME, [this] { onButtonResetGameClick(); });
    // What leaves the screen, for another or for the browser, takes no press meant for a popup that has just gone.
    for (Button* leaving : {bindButton("button_window", windowMode, [this] { leaveFor(SCENE_OPTIONS); }),
                            bindButton("button_credits", TextId::CREDITS, [this] { leaveFor(SCENE_CREDITS); }),
                            bindButton("button_solutions", TextId::SOLUTIONS, onButtonSolutionsClick)})
        leaving->setDeliberate(true);
    bindButton("button_terms", TextId::TERMS_OF_SERVICE, [this] { askForConsent(); });
    bindButton("button_privacy", TextId::PRIVACY_SETTINGS, [this] { addChild(DialogPrivacySettings::create()); });
}

Button* OptionsScene::bindButton(std::string_view name, TextId title, std::function<void()> action) {
    auto* button = requireNode<Button>(this, name);
    // The caption comes before the shrinking, which has to fit the translated title and not the
    // one from the layout.
    setCaption(button, textOf(title));
    shrinkTitleToFit(button, TITLE_MARGIN);
    button->onClick([action = std::move(action)] {
        playSound(SOUND_BUTTON_1);
        action();
    });
    return button;
}

void OptionsScene::showSwitches() {
    const SoundManager* sound = SoundManager::getInstance();
    // The manager stores what is off while the boxes show what is on, hence the negation.
    musicCheckBox_->setSelected(!sound->musicOff);
    soundCheckBox_->setSelected(!sound->soundOff);
}

void OptionsScene::onButtonMusicSwitchClick() {
    SoundManager* sound = SoundManager::getInstance();
    // The flag is flipped before the music is started, so the manager already counts music as on
    // when it is asked to play.
    sound->musicOff = !sound->musicOff;
    if (sound->musicOff)
        sound->stopMusic();
    else
        sound->playBackgroundMusic(MUSIC_MENU, /*loop=*/true, /*force=*/true);
    showSwitches();
    // Saved with each switch, so the choice does not depend on how the screen is left.
    DataManager::getInstance()->saveOptions();
}

void OptionsScene::onButtonSoundSwitchClick() {
    SoundManager* sound = SoundManager::getInstance();
    sound->soundOff = !sound->soundOff;
    showSwitches();
    DataManager::getInstance()->saveOptions();
}

void OptionsScene::onButtonSwitchLangClick() {
    // The button handed over here is what `onItemSelected` compares with the picker's
    // `userContext`.
    DialogItemSelection* picker = DialogItemSelection::create(langButton_);
    addChild(picker);

    const Size button = langButton_->contentSize();
    const Vec2 lowerEdge = langButton_->toWorld({button.width / 2, 0});
    // The list hangs below the button and is as wide: its place is 190 - 2 = 188 under the
    // button's lower edge, which leaves an overlap of 2.
    picker->setPositionAndSize(lowerEdge - Vec2{0, PICKER_HEIGHT - PICKER_OVERLAP}, {button.width, PICKER_HEIGHT});
    picker->setFontSize(PICKER_FONT_SIZE);
    picker->setFontName(LangManager::getInstance()->universalFont());
    picker->setItems({{LANG_EN, textOf(TextId::LANGNAME_ENGLISH)},
                      {LANG_CH, textOf(TextId::LANGNAME_CHINESE_SIMPLIFIED)},
                      {LANG_CT, textOf(TextId::LANGNAME_CHINESE_TRADITIONAL)}});
}

void OptionsScene::onItemSelected(const DialogItemSelection& picker) {
    LangManager* texts = LangManager::getInstance();
    // The event is not bound to one picker, so those opened for something else are passed over.
    // Picking the language already in use neither saves nor reopens the screen.
    if (picker.userContext != langButton_ || picker.selectedKey == texts->lang())
        return;
    texts->setLang(static_cast<LangId>(picker.selectedKey));
    DataManager::getInstance()->saveOptions();
    // Texts are set while the scene is built, so the screen is opened again, after the new
    // language is set, to show them.
    leaveFor(SCENE_OPTIONS);
}

void OptionsScene::onButtonResetGameClick() {
    auto* question = DialogMessageBox::create(MESSAGE_BOX_CONFIRM, TextId::MESSAGE_RESET_WARNING, TextId::RESET);
    // Nothing is reset until the player confirms; the question alone changes no data.
    question->callbackOK = [this] { onResetCallbackOK(); };
    addChild(question);
}

void OptionsScene::onResetCallbackOK() {
    DataManager::getInstance()->resetGame();
    showNotice(TextId::MESSAGE_RESET_DONE);
}

// Shared by the back button, the layout's close button and the back key, so each of them saves
// before leaving.
void OptionsScene::onButtonBackClick() {
    playSound(SOUND_BUTTON_3);
    DataManager::getInstance()->saveOptions();
    leaveForTitle();
}

} // namespace vq
