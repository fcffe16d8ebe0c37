/*
 * Stacks three sprites as scenery and makes the two nearer ones trail the battle map. The theme
 * decides in init whether those two are painted and carry dust, or are empty and serve only to
 * hold particle streams; as children, the particles move and scale with their layer. Both update
 * methods work out layer 2 from layer 1 and then layer 3 from layer 2, so that order must stay.
 */
#include "effects/BattleBackground.h"

#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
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

enum { MOTES_Z = -2, PARTICLES_Z = -1 };

ParticleSystem* addParticles(Node& layer, std::string_view name, Vec2 position, Vec2 variance, int z = PARTICLES_Z) {
    ParticleSystem* particles = ParticleSystem::create(fmt::format("effects/{}.plist", name));
    particles->setPosition(position);
    particles->setPositionVariance(variance);
    layer.addChild(particles, z);
    return particles;
}

} // namespace

bool BattleBackground::init(int theme) {
    layer1 = addLayer(theme, 1);
    // Only the back picture is fitted to the screen's width; its scale and position are then the
    // fixed end from which the other layers are worked out.
    layer1->scaleToWidth(visibleSize().width);
    layer2 = addLayer(theme, 2);
    layer3 = addLayer(theme, 3);
    if (hasPaintedLayers(theme))
        addDust(theme);
    else
        addStreams(theme);
    return true;
}

void BattleBackground::addDust(int theme) {
    const auto add = [&](const std::string& name, Vec2 place) {
        // The place is a fraction of the layer's size, so {0, 0.5} is the middle of the left edge
        // and {0.5, 1} the middle of the top.
        ParticleSystem* dust = addParticles(*layer3, theme == 2 ? name + "_2" : name, layer3->contentSize().at(place),
                                            visibleSize().center());
        dust->setLife(2);
        dust->setLifeVariance(0.5f);
    };
    add("tile_dust_blue", {0, 0.5f});
    add("tile_dust_red", {0.5f, 1});
}

void BattleBackground::addStreams(int theme) {
    // Layers 2 and 3 have no picture in these themes, so the back layer's size is used to place
    // their particles.
    const Size picture = layer1->contentSize();
    // A picture of 1000 by 1000 on a screen of 1600 by 900 gives a reach of {500, 281.25}.
    const Vec2 reach{picture.width / 2, visibleSize().height / visibleSize().width * picture.height / 2};
    addParticles(*layer2, fmt::format("theme{}_bg_h", theme), {-reach.x, 0}, {0, reach.y});
    addParticles(*layer3, fmt::format("theme{}_bg_v", theme), {0, picture.height}, {reach.x, 0});
    if (theme == 3) {
        addParticles(*layer2, "theme3_bg_blue", {}, reach, MOTES_Z);
        addParticles(*layer3, "theme3_bg_red", {}, reach, MOTES_Z);
    }
}

Sprite* BattleBackground::addLayer(int theme, int number) {
    Sprite* layer = number == 1 || hasPaintedLayers(theme)
                        ? Sprite::create(fmt::format("imgs/bbg{}/background_layer_{}.png", theme, number))
                        : Sprite::create();
    // Only the blur behind a dialog shows it small, and making the mipmaps for that would hold the dialog up.
    if (layer->texture())
        layer->texture()->setMipmapped(false);
    layer->setPosition(visibleSize().center());
    addChild(layer);
    return layer;
}

void BattleBackground::setBackgroundScale(float delta) {
    // A negative delta counts as 0, so the scale never falls below baseScale.
    const float scale = baseScale + std::max(delta, 0.0f);
    if (std::exchange(currentScale_, scale) == scale)
        return;
    // With layer 1 at a scale of 1 and the new scale at 2, layer 2 gets 1.5 and layer 3 then gets
    // 1.75.
    layer2->setScale((scale + layer1->scaleX()) / 2);
    layer3->setScale((scale + layer2->scaleX()) / 2);
}

void BattleBackground::updateBackgroundPos(const Node& map, bool splitView) {
    Vec2 mapCentre = map.position() + map.contentSize().center() * map.scaleX();
    // A map centred on the right half, at three quarters of the width, thus counts as being in the
    // middle of the screen.
    if (splitView)
        mapCentre.x -= visibleSize().width / 4;
    // When the map's centre lies 100 to the right of layer 1, layer 2 shifts by 50 and layer 3 by
    // 75.
    layer2->setPosition((mapCentre + layer1->position()) / 2);
    layer3->setPosition((mapCentre + layer2->position()) / 2);
}

Sprite* BattleBackground::createBgLight(std::string_view prefix, int first, int last, float secondsPerFrame,
                                        float delay) {
    // The sprite starts on the first frame, so it has a picture during the first delay. It is
    // returned without a parent, for the caller to add.
    Sprite* light = Sprite::fromFrame(fmt::format("{}{}", prefix, first));
    Action* play = animateFrames(SpriteFrame::numbered(prefix, first, last), secondsPerFrame);
    light->runAction(act::forever(act::sequence({act::delay(delay), play})));
    return light;
}

} // namespace vq
