/*
 * Tells the player how many minutes of play remain, or sends the game to the title once none do.
 * Notices are added to whichever scene is running.
 */
#include "frontend/menu/PlayTimeLimit.h"

#include "engine/scene/FrameDriver.h"
#include "frontend/main/MainScene.h"
#include "frontend/movies/IntroScene.h"
#include "ui/dialogs/DialogMessageBox.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace vq {

void antiAddictionTimeLimit(int minutes) {
    if (minutes > 0) {
        showMessageBox(fmt::format("您的游戏时间还剩余{}分钟。", minutes));
    } else if (TransScene::getCurrentSceneId() != SCENE_MAIN || MainScene::current_layout != START_LAYOUT) {
        MainScene::init_layout = START_LAYOUT;
        TransScene::transTo(SCENE_MAIN);
    }
}

void showMessageBox(std::string_view text) {
    // Without a running scene the message is dropped.
    if (Scene* scene = frameDriver().runningScene())
        scene->addChild(DialogMessageBox::create(MESSAGE_BOX_NOTICE, text), MenuScreen::Z_MESSAGE);
}

bool canShowNotice() {
    const Scene* scene = frameDriver().runningScene();
    // Looks only at the scene's direct children; one intro among them is enough to hold notices
    // back.
    return scene && std::ranges::none_of(scene->children(),
                                         [](const Node* child) { return dynamic_cast<const IntroScene*>(child); });
}

} // namespace vq
