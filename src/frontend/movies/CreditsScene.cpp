/*
 * Builds the credits screen from back to front: a faceted picture, drifting dust, the localized
 * layout, shaded edges and the back button. The text is read from a markup file chosen by
 * language, laid out to the width of the layout's scroll view and then left to crawl to its end.
 * The scroll view does the moving, so nothing here runs per frame. The button and the back key
 * share one handler, which leaves for the title.
 */
#include "frontend/movies/CreditsScene.h"

#include "core/sound/SoundManager.h"
#include "effects/LowPoly.h"
#include "engine/base/Report.h"
#include "engine/input/Listeners.h"
#include "engine/io/Files.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/FrameDriver.h"
#include "engine/widget/RichText.h"
#include "engine/widget/ScrollView.h"
#include "ui/Layouts.h"
#include "ui/buttons/PCButton.h"

using namespace engine;

namespace vq {
namespace {

constexpr int Z_FACETS = -2;
constexpr int Z_DUST = -1;
constexpr float DUST_LIFE = 20;
constexpr float DUST_PER_SECOND = 100;
constexpr float TEXT_MARGIN = 30;

std::string readCredits() {
    const std::string file = "langs/credits_" + LangManager::getInstance()->getLangName() + ".xml";
    const std::optional<std::string> markup = files::read(file);
    // A missing file is reported and becomes an empty text, so the screen still opens and can be
    // left.
    if (!markup)
        reportProblem(file, "is missing");
    return markup.value_or("");
}

} // namespace

bool CreditsScene::init() {
    addFacets();
    addDust();
    Panel* layout = loadLocalizedLayout("scenes/SceneCredits.csb");
    addChild(layout);
    // Added after the layout, so the shades lie over the rolling text and the button added next
    // lies over the shades.
    addEdgeShades();
    addChild(createBackButton([this] { onButtonBackClick(); }));
    roll(*requireNode<ScrollView>(layout, "scrollview"));
    onBackKey([this] { onButtonBackClick(); });
    return true;
}

void CreditsScene::addFacets() {
    Sprite* picture = Sprite::create("imgs/background_bottom.png");
    picture->setContentSize(visibleSize());
    picture->setPosition(visibleSize().center());
    // A render texture's rows run bottom-up, and the mesh expects them top-down.
    picture->setFlippedY(true);

    // The picture itself is never added to the scene. It is drawn once into the snapshot, and only
    // the mesh made from that is shown.
    RenderTexture* snapshot = RenderTexture::create(visibleSize());
    snapshot->clear(Color4::of(colors::WHITE));
    snapshot->capture(*picture);
    addChild(LowPoly::create(snapshot->texture()), Z_FACETS);
}

void CreditsScene::addDust() {
    ParticleSystem* dust = ParticleSystem::create("effects/dust.plist");
    dust->setLife(DUST_LIFE);
    dust->setPosition(visibleSize().center());
    dust->setPositionVariance({visibleSize().width / 2, visibleSize().height});
    dust->setEmissionRate(DUST_PER_SECOND);
    addChild(dust, Z_DUST);
}

void CreditsScene::addEdgeShades() {
    for (const bool atTop : {false, true}) {
        Sprite* shade = Sprite::create("imgs/edge_shade.png");
        shade->setAnchor({0.5f, 0});
        // The anchor is the shade's lower edge and a negative scale mirrors about it, so the top
        // shade hangs down from the screen's upper edge.
        shade->setScaleX(visibleSize().width / shade->contentSize().width);
        // The picture darkens downwards; the top one is turned over.
        shade->setScaleY(atTop ? -1 : 1);
        shade->setPosition({visibleSize().width / 2, atTop ? visibleSize().height : 0});
        addChild(shade);
    }
}

void CreditsScene::roll(ScrollView& view) {
    const Size room = view.contentSize();
    RichText* text = RichText::create(readCredits());
    text->setName("credits");
    text->setAlignment(TextAlign::CENTER);
    // Only the width is fixed: a room of 600 gives lines of 570 with 15 free on each side. The
    // height is read back below, to make the inner area as tall as the text.
    text->setContentSize({room.width - TEXT_MARGIN, 0});
    text->setAnchor({});
    text->setPosition({TEXT_MARGIN / 2, 0});
    view.addChild(text);

    view.setInnerSize({room.width, text->contentSize().height});
    view.setScrollBarEnabled(false);
    view.crawlToBottom(ROLL_SPEED);
}

void CreditsScene::onButtonBackClick() {
    playSound(SOUND_BUTTON_3);
    leaveForTitle();
}

} // namespace vq
