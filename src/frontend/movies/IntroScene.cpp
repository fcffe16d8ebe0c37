/*
 * Fades the emblem in and out, together with a notice for one language, and then goes on to the
 * title. The pictures are prepared and hidden first, then the menu music, the sounds and an
 * effects sheet are set going or loaded. The emblem's action sequence alone decides when the
 * screen ends.
 */
#include "frontend/movies/IntroScene.h"

#include "core/DataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/action/Actions.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/FrameDriver.h"
#include "ui/Layouts.h"

using namespace engine;

namespace vq {
namespace {

constexpr float NOTICE_MARGIN = 40;
constexpr float SECONDS_BEFORE = 1;
constexpr float FADE_SECONDS = 0.5f;
constexpr float SECONDS_ON_SHOW = 1.5f;
constexpr float SECONDS_AFTER = 0.5f;

bool showsNotice() {
    return LangManager::getInstance()->lang() == LANG_CH;
}

Action* appearance() {
    return act::sequence({act::delay(SECONDS_BEFORE), act::fadeIn(FADE_SECONDS), act::delay(SECONDS_ON_SHOW),
                          act::fadeOut(FADE_SECONDS)});
}

} // namespace

bool IntroScene::init() {
    Panel* layout = loadLocalizedLayout("scenes/SceneIntro.csb");
    addChild(layout);
    logo_ = requireNode(layout, "sprite_zenqa");
    wideNotice_ = requireNode(layout, "banhao_1");
    narrowNotice_ = requireNode(layout, "banhao_2");
    for (Node* picture : {logo_, wideNotice_, narrowNotice_})
        picture->setOpacity(0);

    // Without the notice the emblem stands alone, so it moves to the middle of the height.
    if (!showsNotice())
        logo_->setPositionY(visibleSize().height / 2);
    // A notice 1000 wide on a screen of 960 is scaled by 960 / 1040, to about 923, which leaves
    // some 18 points on each side.
    if (const float width = wideNotice_->contentSize().width; visibleSize().width < width)
        wideNotice_->setScale(visibleSize().width / (width + NOTICE_MARGIN));

    SoundManager* sound = SoundManager::getInstance();
    sound->playBackgroundMusic(MUSIC_MENU);
    sound->preloadAll();
    frameCache().addSheet("effects/simple_effects.plist");
    showBrands();
    return true;
}

void IntroScene::showBrands() {
    // 1 + 0.5 + 1.5 + 0.5 seconds of appearance and 0.5 after it make the four seconds on show.
    logo_->runAction(act::sequence({appearance(), act::after(SECONDS_AFTER, [this] { switchScene(); })}));
    if (showsNotice())
        (DataManager::getInstance()->narrowScreen ? narrowNotice_ : wideNotice_)->runAction(appearance());
}

} // namespace vq
