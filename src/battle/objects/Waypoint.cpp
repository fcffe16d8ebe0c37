/*
 * Shows a letter on its tile and, at each update, turns it white while a living player robot is
 * found around it, black otherwise.
 */
#include "battle/objects/Waypoint.h"

#include "battle/collision/AABB2D.h"
#include "battle/objects/ObjectManager.h"
#include "core/data/RobotIdentity.h"
#include "core/text/Fonts.h"
#include "engine/text/Label.h"

namespace vq {

using namespace engine;

bool Waypoint::init(int letterCode) {
    kind = OBJECT_WAYPOINT;
    autoDepth = false;
    letter = letterCode;
    fillTile();

    label = Label::create(std::string(1, static_cast<char>(letter)), LATIN_FACE.name, 32);
    label->setTextColor(colors::BLACK);
    mainNode = Node::create();
    mainNode->addChild(label);
    addChild(mainNode);
    return true;
}

void Waypoint::update(float dt) {
    BaseObject::update(dt);
    nearby_.clear();
    // The search area is a box around the tile's centre, so its corners lie farther away than
    // `radius`.
    ObjectManager::_instance->getObjectsInRect(nearby_, AABB2D::around(position(), radius));
    const bool occupied = std::ranges::any_of(nearby_, [](const BaseObject* object) {
        return object->kind == OBJECT_ROBOT && !object->isDead && object->team == TEAM_PLAYER;
    });
    // This latches: `reached` stays true after the robot leaves, while the colour follows the
    // current step alone.
    reached = reached || occupied;
    label->setTextColor(occupied ? colors::WHITE : colors::BLACK);
}

} // namespace vq
