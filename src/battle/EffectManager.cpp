/*
 * Puts short-lived effects on the layers of the attached map and runs its tile lights. Most
 * effects are nodes that a layer owns and that remove themselves when their action ends, so
 * nothing here keeps track of them. `attach` must come before any request, and
 * `initTileLightEffect` after it, or the floor stays unlit.
 */
#include "battle/EffectManager.h"

#include "battle/map/MapManager.h"
#include "battle/map/TileLights.h"
#include "core/sound/SoundManager.h"
#include "effects/RobotDestroy.h"
#include "effects/sparks/SparkBatchNode.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"

namespace vq {

using namespace engine;

namespace {

constexpr std::uint8_t HIT_OPACITY = 230;
constexpr std::array DESTROY_SOUNDS{SOUND_ROBOT_DESTROY_1, SOUND_ROBOT_DESTROY_2, SOUND_CORE_DESTROY_1,
                                    SOUND_CORE_DESTROY_2,  SOUND_CORE_DESTROY_4,  SOUND_CORE_BORN_1};

// The layer keeps the node until the action is over and the sequence removes it. An action that
// never ends would leave the node there for good.
void showDuring(Node& layer, Node* node, Action* action) {
    layer.addChild(node);
    node->runAction(act::sequence({action, act::removeSelf()}));
}

} // namespace

EffectManager::EffectManager() = default;

EffectManager::~EffectManager() = default;

// The lights were built on the former map and must go with it. A pause left over from the last
// battle must not hold up the new one.
void EffectManager::attach(const MapManager& map) {
    map_ = &map;
    lights_.reset();
    paused_ = false;
}

// A new battle's map may attach before the old one is destroyed; the late call of the old one must
// then leave the new map and its lights alone.
void EffectManager::detach(const MapManager& map) {
    if (map_ != &map)
        return;
    lights_.reset();
    map_ = nullptr;
}

void EffectManager::initTileLightEffect() {
    if (map_)
        lights_ = std::make_unique<TileLights>(*map_);
}

void EffectManager::update(float dt) {
    if (lights_ && !paused_)
        lights_->update(dt);
}

void EffectManager::setPaused(bool paused) {
    // The battle calls this in each running or paused step, so the layers are walked only when the
    // value changes. The value is kept even without a map.
    if (std::exchange(paused_, paused) == paused || !map_)
        return;
    const EffectLayers& layers = map_->effectLayers;
    for (const Node* layer : std::initializer_list<const Node*>{layers.destroy, layers.sparks, layers.simple,
                                                                layers.hits, layers.nodes, layers.tileLights})
        for (Node* effect : layer->children())
            effect->setPaused(paused);
}

void EffectManager::addHitEffect(Vec2 position) {
    if (!map_)
        return;
    SpriteBatch& layer = *map_->effectLayers.hits;
    Sprite* hit = Sprite::create(layer.texture());
    hit->setPosition(position);
    hit->setOpacity(HIT_OPACITY);
    // Full for 0.1 s and fading for 0.2 s, so a hit is gone after 0.3 s.
    showDuring(layer, hit, act::sequence({act::delay(0.1f), act::fadeOut(0.2f)}));
}

void EffectManager::addSparkEffect(Vec2 position, int count, float speedVariance, float angle, float angleVariance) {
    // A count of 500 is cut to 200, one of 50 stays as it is.
    if (map_)
        map_->effectLayers.sparks->emit({std::min(count, MAX_SPARKS_PER_BURST), speedVariance, angle, angleVariance},
                                        position);
}

void EffectManager::addSimpleEffect(Node* sprite, Action* action) {
    if (map_)
        showDuring(*map_->effectLayers.simple, sprite, action);
}

void EffectManager::addNodeEffect(Node* node, Action* action) {
    if (map_)
        showDuring(*map_->effectLayers.nodes, node, action);
}

void EffectManager::addRobotDestroyEffect(Vec2 position, Node* node, Vec2 offset, const ShatterBlock& block) {
    RobotDestroy* effect = map_ ? RobotDestroy::create(node, offset, block) : nullptr;
    // Without a map or a shattered picture there is no sound either.
    if (!effect)
        return;
    effect->setPosition(position);
    map_->effectLayers.destroy->addChild(effect);
    playSound(sharedRandom().pick(DESTROY_SOUNDS));
}

void EffectManager::setStandLight(Tile tile, float level, Color3 color) {
    if (lights_)
        lights_->setStandLight(tile, level, color);
}

} // namespace vq
