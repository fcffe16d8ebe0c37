#pragma once

#include "core/text/TextId.h"
#include "engine/base/Event.h"
#include "frontend/menu/MenuScreen.h"

namespace engine {
class Button;
class CheckBox;
} // namespace engine

namespace vq {

class DialogItemSelection;

/// The options screen. Its switches act at once; they are saved on going back and on a change of language.
class OptionsScene : public MenuScreen {
public:
    static engine::Scene* createScene() { return engine::Scene::holding(engine::make<OptionsScene>()); }
    bool init();

private:
    void setUpPanel();
    void bindButtons();
    /// The button clicks and then runs `action`.
    engine::Button* bindButton(std::string_view name, TextId title, std::function<void()> action);
    void showSwitches();

    void onButtonMusicSwitchClick();
    void onButtonSoundSwitchClick();
    void onButtonSwitchLangClick();
    void onItemSelected(const DialogItemSelection& picker);
    void onButtonResetGameClick();
    void onResetCallbackOK();
    void onButtonBackClick();

    engine::Button* langButton_ = nullptr;
    engine::CheckBox* musicCheckBox_ = nullptr;
    engine::CheckBox* soundCheckBox_ = nullptr;
    engine::Connection itemSelectedListener_;
};

} // namespace vq
