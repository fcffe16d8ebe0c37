/*
 * Reads a level code from a text field, fetches that level and starts it. Typed input is reduced
 * to code characters at each insertion, before the download button reads it. Closing goes ahead
 * only when the download lets itself be abandoned.
 */
#include "frontend/dialogs/DialogDownloadLevel.h"

#include "core/sound/SoundManager.h"
#include "engine/widget/TextField.h"
#include "frontend/menu/StartLevel.h"
#include "ui/dialogs/DialogMessageBox.h"

using namespace engine;

namespace vq {

// Works byte by byte, so characters outside ASCII vanish whole: "Ab-1_é" becomes "ab1_".
std::string levelCodeOf(std::string_view typed) {
    std::string code;
    for (const char byte : typed) {
        if (byte >= 'A' && byte <= 'Z')
            code += static_cast<char>(byte - 'A' + 'a');
        else if ((byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '_')
            code += byte;
    }
    return code;
}

bool DialogDownloadLevel::init() {
    loadFrame("common/SceneDownloadLevel.csb");
    dismissOnBackdrop(*widget("Panel_Background"), [this] { onBackgroundClick(); });
    closeButton_ = bindButton("button_ok", {}, [this] { onBackgroundClick(); });
    bindButton("button_download", {}, [this] { onButtonDownloadClick(); });

    textField_ = widget<TextField>("textfield_levelname");
    textField_->onEvent([this](TextFieldEvent event) { textFieldEvent(event); });
    textField_->setFocused(true);
    addStripe();
    return true;
}

void DialogDownloadLevel::textFieldEvent(TextFieldEvent event) {
    // setText sends no event, so this does not trigger itself. A deletion brings in no new
    // character and needs no filtering.
    if (event == TextFieldEvent::INSERTED)
        textField_->setText(levelCodeOf(textField_->text()));
}

void DialogDownloadLevel::onBackgroundClick() {
    if (download_.tryAbandon())
        dismiss();
}

void DialogDownloadLevel::onButtonDownloadClick() {
    if (download_.isWaiting())
        return;
    playSound(SOUND_BUTTON_3);
    textField_->setFocused(false);
    if (const std::string& levelCode = textField_->text(); levelCode.empty())
        addChild(DialogMessageBox::create(MESSAGE_BOX_NOTICE, TextId::MESSAGE_INPUT_LEVEL_NAME));
    else
        download_.start(levelCode, *closeButton_, [this] { startLevel(); });
}

void DialogDownloadLevel::startLevel() {
    EVENT_START_LEVEL.send();
    // Removes the dialog directly and not through dismiss, so the blur layer has to be hidden
    // here. No member is used after the removal.
    removeFromParent();
    EVENT_HIDE_BLUR_LAYER.send();
}

} // namespace vq
