/*
 * Gives battle objects their shared behaviour: depth by position, contact cooldowns, shader
 * flashes, a shadow and a circular body. `contact` and `playEffect` start timers that `update`
 * runs down, so both depend on it being called each step. `radius` has to be set before the shadow
 * or the body is made, since both are sized or placed by it.
 */
#include "battle/objects/BaseObject.h"

#include "battle/map/MapManager.h"
#include "core/DataManager.h"
#include "engine/base/Strings.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace vq {

using namespace engine;

namespace {

constexpr int DEAD_Z = -1;
constexpr int SHADOW_Z = -2;

ShaderProgram* flashProgram(Flash flash, bool onSkeleton) {
    const std::string name = flash == Flash::HURT ? "hurt" : "fire";
    // Both flashes share the vertex shaders and differ in the fragment shader: a hurt skeleton
    // loads "hurt_sk" from "hurt_sk.vsh" and "hurt.fsh".
    return ShaderProgram::load(name + (onSkeleton ? "_sk" : "_normal"),
                               onSkeleton ? "shaders/hurt_sk.vsh" : "shaders/hurt.vsh", "shaders/" + name + ".fsh");
}

/// Calls `use` with the node as what it is, if it is of a kind that takes a shader.
template <class Use>
void withShadedNode(Node* node, Use use) {
    // A null node fails both casts, so nothing is called for it.
    if (auto* skeleton = dynamic_cast<SkeletonNode*>(node))
        use(*skeleton);
    else if (auto* sprite = dynamic_cast<Sprite*>(node))
        use(*sprite);
}

} // namespace

void BaseObject::setPosition(Vec2 position) {
    NodeBody::setPosition(position);
    // The lower an object stands, the higher its Z, so it covers those further up. Dead ones share
    // one Z beneath them.
    if (autoDepth)
        setZ(isDead ? DEAD_Z : saturateToInt(TOP_Z - position.y));
}

void BaseObject::update(float dt) {
    for (auto entry = contactCooldowns_.begin(); entry != contactCooldowns_.end();)
        entry = (entry->second -= dt) <= 0 ? contactCooldowns_.erase(entry) : std::next(entry);
    // A target holds for one step only and has to be set anew after this.
    targetId = 0;
    if (flashTimer > 0) {
        flashTimer -= dt;
        if (flashTimer <= 0)
            removeHurtEffect();
    }
}

bool BaseObject::contact(const BaseObject* source) {
    // True if the contact counts. `emplace` fails while the source still has an entry, so a source
    // with an interval of 0.5 counts once and then not again until `update` has run that half
    // second down. A null source or an interval of zero counts each time.
    return !source || source->contactInterval <= 0 ||
           contactCooldowns_.emplace(source->objectId, source->contactInterval).second;
}

Node* BaseObject::getEffectNode() {
    return effectNodeType == EFFECT_SKELETON ? skeleton : mainNode;
}

void BaseObject::playEffect(Flash flash, float seconds) {
    withShadedNode(getEffectNode(), [&](auto& node) {
        ShaderProgram* program = flashProgram(flash, effectNodeType == EFFECT_SKELETON);
        // The same flash is not restarted while it shows, so repeated hits do not prolong it; a
        // different one takes over with its own time.
        if (!program || (node.shader() && node.shader()->program() == program))
            return;
        node.setShader(Shader::create(program));
        flashTimer = seconds;
    });
}

void BaseObject::removeHurtEffect() {
    flashTimer = 0;
    withShadedNode(getEffectNode(), [](auto& node) { node.setShader(nullptr); });
}

void BaseObject::createShadow() {
    shadow = Sprite::create("imgs/object_shadow.png");
    shadow->setPosition({0, -radius});
    addChild(shadow, SHADOW_Z);
}

void BaseObject::createCircleBody() {
    // Without a battle world the object simply gets no body.
    if (SimpleWorld* world = DataManager::getInstance()->battleWorld)
        setCircleBody(*world, radius, bodyTagOf(kind));
}

void BaseObject::fillTile() {
    // The body is made from `radius`, so this has to come first; it needs a loaded map.
    radius = MapManager::_instance->halfTileInPoints.width;
    createCircleBody();
}

} // namespace vq
