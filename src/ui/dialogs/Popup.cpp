/*
 * Loads a popup's layout with its backdrop, and closes it with sound, report and removal in that
 * order.
 */
#include "ui/dialogs/Popup.h"

#include "core/sound/SoundManager.h"
#include "ui/Layouts.h"

using namespace engine;

namespace vq {

void Popup::loadFrame(std::string_view layoutFile, const void* context) {
    userContext = context;
    Panel* root = loadLocalizedLayout(layoutFile);
    addChild(root);
    dismissOnBackdrop(*requireNode<Panel>(root, "Panel_Background"), [this] { close(); });
    container_ = requireNode<Panel>(root, "Panel_Container");
}

void Popup::close(const std::function<void()>& report) {
    playSound(SOUND_BUTTON_3);
    // Runs while the popup is still in its parent, so a listener can read it.
    if (report)
        report();
    removeFromParent();
}

} // namespace vq
