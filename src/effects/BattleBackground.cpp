#include "effects/BattleBackground.h"

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameDriver.h"

#include <fmt/format.h>

namespace vq {

using namespace engine;

namespace {

/// The later themes have particles alone in front of their back picture.
bool hasPaintedLayers(int theme) {
    return theme <= 2;
}

} // namespace

bool BattleBackground::init(int theme) {
    layer1 = addLayer(theme, 1);
    layer1->scaleToWidth(visibleSize().width);
    layer2 = addLayer(theme, 2);
    layer3 = addLayer(theme, 3);
    return true;
}

Sprite* BattleBackground::addLayer(int theme, int number) {
    Sprite* layer = number == 1 || hasPaintedLayers(theme)
                        ? Sprite::create(fmt::format("imgs/bbg{}/background_layer_{}.png", theme, number))
                        : Sprite::create();
    layer->setPosition(visibleSize().center());
    addChild(layer);
    return layer;
}

void BattleBackground::setBackgroundScale(float delta) {
    const float scale = baseScale + std::max(delta, 0.0f);
    if (std::exchange(currentScale_, scale) == scale)
        return;
    layer2->setScale((scale + layer1->scaleX()) / 2);
    layer3->setScale((scale + layer2->scaleX()) / 2);
}

void BattleBackground::updateBackgroundPos(const Node& map, bool splitView) {
    Vec2 mapCentre = map.position() + map.contentSize().center() * map.scaleX();
    if (splitView)
        mapCentre.x -= visibleSize().width / 4;
    layer2->setPosition((mapCentre + layer1->position()) / 2);
    layer3->setPosition((mapCentre + layer2->position()) / 2);
}

Sprite* BattleBackground::createBgLight(std::string_view prefix, int first, int last, float secondsPerFrame,
                                        float delay) {
    Sprite* light = Sprite::fromFrame(fmt::format("{}{}", prefix, first));
    Action* play = animateFrames(SpriteFrame::numbered(prefix, first, last), secondsPerFrame);
    light->runAction(act::forever(act::sequence({act::delay(delay), play})));
    return light;
}

} // namespace vq
