/*
 * Draws the glow of the map's floor and platform-front tiles as sprites on the map's `tileLights`
 * effect layer. The constructor scans the grid once, sorts the tiles into two lists and starts the
 * looping fronts, so the map and that layer must be ready by then. From then on `update` drives
 * everything: it fades the stand lights, raises those around the player's robots again and, on a
 * timer, adds random flashes. Stand lights are kept in a map by tile, which `setStandLight` fills
 * and `fadeStandLights` empties; flash sprites are not tracked and remove themselves.
 */
#include "battle/map/TileLights.h"

#include "battle/map/MapManager.h"
#include "battle/robots/BaseRobot.h"
#include "core/data/RobotIdentity.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"

#include <fmt/format.h>

namespace vq {

using namespace engine;

namespace {

constexpr float FLASH_INTERVAL = 0.1f;
// A float, so that the division in `flashFloor` keeps its fraction for rounding.
constexpr float FLOOR_TILES_PER_FLASH = 500;
constexpr std::uint8_t FLOOR_FLASH_OPACITY = 128;
constexpr std::uint8_t FRONT_FLASH_OPACITY = 255;
/// The share of the way to its level that a stand light's opacity goes in a second.
constexpr float SMOOTHING = 10;

struct Halo {
    Tile offset;
    float level;
};

// The light around one robot: full on its own tile, half on the four beside it and a quarter on
// the four diagonal ones.
constexpr Halo HALO[] = {{{0, 0}, 255},  {{-1, 0}, 128}, {{1, 0}, 128}, {{0, -1}, 128}, {{0, 1}, 128},
                         {{-1, -1}, 64}, {{-1, 1}, 64},  {{1, -1}, 64}, {{1, 1}, 64}};

/// The frames "down_light_N_1", "down_light_N_2" and so on of the Nth front tile: first its loop, then its flashes.
struct FrontLight {
    int loopFrames;
    int flashFrames;
};

// Indexed by gid minus `GID_FIRST_FRONT`, so the order must follow the gids, and each gid that
// `isFrontGid` accepts needs an entry. The first, {5, 1}, loops frames 1 to 5 and flashes frame 6.
constexpr FrontLight FRONT_LIGHTS[] = {{5, 1}, {0, 1}, {6, 0}, {0, 1}, {5, 0}, {0, 2}, {0, 1}, {0, 1}};

// Frame names count front tiles from 1, so `GID_FIRST_FRONT` itself gives "down_light_1_".
std::string frontFramePrefix(int gid) {
    return fmt::format("down_light_{}_", gid - GID_FIRST_FRONT + 1);
}

// Takes 1.5 seconds in all, far longer than `FLASH_INTERVAL`, so flashes of many rounds overlap.
// The closing `removeSelf` is what disposes of the sprite, as nothing else keeps hold of it.
void flash(Sprite* sprite, std::uint8_t peak) {
    sprite->setOpacity(0);
    sprite->runAction(
        act::sequence({act::fadeTo(0.5f, peak), act::delay(0.5f), act::fadeOut(0.5f), act::removeSelf()}));
}

} // namespace

TileLights::TileLights(const MapManager& map) : map_(map) {
    for (int y = 0; y < map.mapHeight; ++y) {
        for (int x = 0; x < map.mapWidth; ++x) {
            const int gid = map.getTileGID({x, y});
            if (isFloorGid(gid)) {
                standLightTiles_.push_back({x, y});
            } else if (isFrontGid(gid)) {
                downLightTiles_.push_back({x, y});
                addLoopingLight({x, y});
            }
        }
    }
}

Sprite* TileLights::addFloorSprite(Tile tile) const {
    Sprite* sprite = Sprite::fromFrame("tile_light");
    sprite->setPosition(map_.positionForTileCoord(tile));
    map_.effectLayers.tileLights->addChild(sprite);
    return sprite;
}

Sprite* TileLights::addFrontSprite(Tile tile, std::string_view frame) const {
    constexpr Vec2 TO_LEFT_EDGE{-32, 0};
    Sprite* sprite = Sprite::fromFrame(frame);
    // With the anchor on the left edge, frames of different widths all start at the same place and
    // grow to the right.
    sprite->setAnchor({0, 0.5f});
    sprite->setPosition(map_.positionForTileCoord(tile) + TO_LEFT_EDGE);
    map_.effectLayers.tileLights->addChild(sprite);
    return sprite;
}

void TileLights::addLoopingLight(Tile tile) {
    const int gid = map_.getTileGID(tile);
    const int frames = FRONT_LIGHTS[gid - GID_FIRST_FRONT].loopFrames;
    if (frames == 0)
        return;
    const std::string prefix = frontFramePrefix(gid);
    // Each tile draws its own timing, so that equal tiles do not pulse in step.
    Action* loop = animateFrames(SpriteFrame::numbered(prefix, 1, frames), sharedRandom().between(0.1f, 0.3f));
    addFrontSprite(tile, prefix + "1")->runAction(act::forever(loop));
}

void TileLights::update(float dt) {
    // Fading comes first, so that a tile under a robot ends the step at its full level and not
    // slightly below it.
    fadeStandLights(dt);
    lightUnderRobots();
    flashTimer_ += dt;
    if (flashTimer_ < FLASH_INTERVAL)
        return;
    // Set to zero, not lowered by the interval, so that one long step brings a single round of
    // flashes and no burst to catch up.
    flashTimer_ = 0;
    flashFloor();
    flashFront();
}

void TileLights::fadeStandLights(float dt) {
    // A full light of 255 lasts about one second at the faster rate and about four at the slower.
    const float levelsPerSecond = map_.themeId > 2 ? 256 : 64;
    for (auto entry = standLights_.begin(); entry != standLights_.end();) {
        auto& [sprite, level] = entry->second;
        level -= levelsPerSecond * dt;
        if (level < 0) {
            sprite->removeFromParent();
            entry = standLights_.erase(entry);
        } else {
            // The opacity chases the level instead of jumping to it: from 0 towards 250, a step of
            // 0.02 seconds covers a fifth of the way, to 50. A step above 0.1 seconds would
            // overshoot, hence the clamp before the cast to a byte.
            const float opacity = sprite->opacity() + (level - sprite->opacity()) * dt * SMOOTHING;
            sprite->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0.0f, 255.0f)));
            ++entry;
        }
    }
}

void TileLights::lightUnderRobots() {
    robots_.clear();
    ObjectManager::_instance->getRobotsByGroup(robots_, TEAM_PLAYER);
    for (const BaseObject* robot : robots_) {
        if (static_cast<const BaseRobot*>(robot)->fixedAI)
            continue;
        const Tile tile = map_.tileCoordForPosition(robot->position());
        for (const Halo& halo : HALO)
            setStandLight(tile + halo.offset, halo.level, colors::WHITE);
    }
}

void TileLights::setStandLight(Tile tile, float level, Color3 color) {
    if (!isFloorGid(map_.getTileGID(tile)))
        return;
    // A tile without a light gets an empty entry here, whose null sprite is filled in below.
    StandLight& light = standLights_[tile];
    // Taking the higher level lets halos overlap: a tile that gets 255 from one robot and 128 from
    // its neighbour stays at 255.
    light.level = std::max(light.level, level);
    if (!light.sprite) {
        light.sprite = addFloorSprite(tile);
        // The colour is set only when the sprite is made; a light that is still fading keeps its
        // first colour.
        light.sprite->setColor(color);
        // Starts dark, and `fadeStandLights` brings it up over the next steps.
        light.sprite->setOpacity(0);
    }
}

void TileLights::flashFloor() {
    if (standLightTiles_.empty())
        return;
    // A small map still gets one flash a round; 1300 tiles give 2.6, rounded to 3. Picks are
    // independent, so a tile may come up twice.
    const long flashes = std::max(1L, std::lround(standLightTiles_.size() / FLOOR_TILES_PER_FLASH));
    for (long i = 0; i < flashes; ++i)
        flash(addFloorSprite(sharedRandom().pick(standLightTiles_)), FLOOR_FLASH_OPACITY);
}

void TileLights::flashFront() {
    if (downLightTiles_.empty())
        return;
    const Tile tile = sharedRandom().pick(downLightTiles_);
    const int gid = map_.getTileGID(tile);
    const FrontLight& light = FRONT_LIGHTS[gid - GID_FIRST_FRONT];
    // A tile that only loops can be picked too; the round then passes without a front flash.
    if (light.flashFrames == 0)
        return;
    // Flash frames are numbered on from the loop's: {0, 2} picks frame 1 or 2, and {5, 1} gives
    // frame 6.
    const int choice = light.flashFrames > 1 ? plainRandom().between(1, light.flashFrames) : 1;
    flash(addFrontSprite(tile, frontFramePrefix(gid) + std::to_string(light.loopFrames + choice)), FRONT_FLASH_OPACITY);
}

} // namespace vq
