/*
 * Draws an overview of the battle map, scaled to the room it is given. init() works out tileSide_
 * first, because the tiles, icons and rings are placed and sized by it, then adds the floor before
 * the robots and buildings that stand on it. placeOf() is the shared step from map points to
 * minimap points, and icons_ lets highlightObject() find an icon by object id later. The icons do
 * not follow their objects: positions are read once, from managers that must already exist.
 */
#include "editor/waypoints/Minimap.h"

#include "battle/map/MapManager.h"
#include "battle/objects/BaseBuilding.h"
#include "battle/objects/ObjectManager.h"
#include "battle/objects/Waypoint.h"
#include "battle/robots/BaseRobot.h"
#include "engine/action/Actions.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

using namespace engine;

namespace vq {
namespace {

constexpr Color4 BACKGROUND{3, 0, 31, 77};
constexpr int LAST_TEAM_SHOWN = 3;
constexpr float ROBOT_TILES = 1.5f;
constexpr float BUILDING_TILES = 2;
constexpr std::uint8_t RING_OPACITY = 150;
constexpr float RING_TURN_DEGREES = 20;
constexpr float RING_TURN_SECONDS = 10;
constexpr float BLINK_SECONDS = 0.3f;
constexpr float BLINK_GROWTH = 0.2f;

/// The rings are drawn at several sizes, so that their line is about as fine at every diameter.
std::string sightRingFor(float diameter) {
    constexpr float SIZE_STEPS[] = {140, 250, 350, 450};
    // Counts the steps reached, a step itself included: 260 reaches 140 and 250, so the file is
    // minimap_sight_300. Below 140 it is 100, and from 450 up it is 500.
    const auto passed = std::ranges::count_if(SIZE_STEPS, [=](float step) { return diameter >= step; });
    return fmt::format("imgs/minimap/minimap_sight_{}.png", 100 * (passed + 1));
}

bool showsFloor(const MapManager& map, Tile tile) {
    const int gid = map.getTileGID(tile);
    return isFloorGid(gid) || gid == GID_WAYPOINT_PAD;
}

} // namespace

bool Minimap::init(Size room) {
    const MapManager& map = *MapManager::_instance;
    const Size tiles{static_cast<float>(map.mapWidth), static_cast<float>(map.mapHeight)};
    // The tighter direction decides, which keeps tiles square: a room of 400 by 300 and a map of
    // 20 by 10 tiles give min(20, 30) = 20, so the minimap is 400 by 200.
    tileSide_ = std::min(room.width / tiles.width, room.height / tiles.height);
    setContentSize(tiles * tileSide_);
    setBackgroundColor(BACKGROUND);
    drawTiles();

    ObjectList robots;
    for (int team = TEAM_PLAYER; team <= LAST_TEAM_SHOWN; ++team)
        ObjectManager::_instance->getRobotsByGroup(robots, team);
    for (const BaseObject* robot : robots)
        addRobot(*static_cast<const BaseRobot*>(robot));

    ObjectList buildings;
    ObjectManager::_instance->getBuilds(buildings);
    for (const BaseObject* building : buildings)
        addBuilding(*building);
    return true;
}

void Minimap::visit(Renderer& renderer, const Transform& parentToWorld) {
    // Read once, so that pushClip() and popClip() stay paired even if clip_ is set during the
    // visit.
    const bool clips = clip_.has_value();
    if (clips)
        renderer.pushClip(parentToWorld.bounds(*clip_));
    Panel::visit(renderer, parentToWorld);
    if (clips)
        renderer.popClip();
}

Vec2 Minimap::placeOf(Vec2 mapPoint) const {
    const MapManager& map = *MapManager::_instance;
    const Tile tile = map.tileCoordForPosition(mapPoint);
    // Tile rows count against the minimap's y, hence the flip; the halves lead to the tile's
    // centre. On a map 10 tiles high with a side of 20, tile (3, 0) lands at (3.5, 9.5) * 20 =
    // (70, 190).
    return Vec2{static_cast<float>(tile.x) + 0.5f, static_cast<float>(map.mapHeight - tile.y) - 0.5f} * tileSide_;
}

Sprite* Minimap::iconOf(int objectId) const {
    const auto found = icons_.find(objectId);
    return found == icons_.end() ? nullptr : found->second;
}

void Minimap::highlightObject(int objectId) {
    Sprite* icon = iconOf(objectId);
    if (!icon)
        return;
    // The colour and scale to return to are read here, before the actions start, so the icon
    // swings back to its own look. Both loops last two times BLINK_SECONDS and so stay in step.
    icon->runAction(act::forever(act::sequence({act::eased(act::tintTo(BLINK_SECONDS, colors::WHITE), ease::sineOut),
                                                act::eased(act::tintTo(BLINK_SECONDS, icon->color()), ease::sineIn)})));
    // The growth is added to the scale, not multiplied: an icon at 0.5 swells to 0.7.
    icon->runAction(act::forever(act::sequence(
        {act::scaleTo(BLINK_SECONDS, icon->scaleX() + BLINK_GROWTH), act::scaleTo(BLINK_SECONDS, icon->scaleX())})));
}

void Minimap::highlightArea(Vec2 mapPoint, int tiles) {
    if (!area_) {
        area_ = Sprite::create("common/sight_range.png");
        area_->setName("area");
        addChild(area_);
    }
    area_->setPosition(placeOf(mapPoint));
    // The point's own tile is the 1: a distance of 3 spans 7 tiles, and 0 still circles one.
    area_->scaleToWidth((2 * static_cast<float>(tiles) + 1) * tileSide_);
}

void Minimap::drawTiles() {
    const MapManager& map = *MapManager::_instance;
    DrawNode* floor = DrawNode::create();
    addChild(floor);
    // The outset moves each edge outwards, or inwards if negative. With a tile side of 20, an
    // outset of 1 fills 22 points and -3 fills 14.
    const auto fill = [&](Vec2 mapPoint, float outset, ColorF color) {
        const Vec2 center = placeOf(mapPoint);
        const float reach = tileSide_ / 2 + outset;
        floor->drawSolidRect(center - Vec2{reach, reach}, center + Vec2{reach, reach}, color);
    };

    for (int x = 0; x < map.mapWidth; ++x) {
        for (int y = map.mapHeight - 1; y >= 0; --y) {
            const Vec2 centre = map.positionForTileCoord({x, y});
            if (map.getTileMetaFlag({x, y}) == META_WALL) {
                fill(centre, -1, COLOR_WALL_SIDE);
                fill(centre, -3, COLOR_WALL);
            } else if (showsFloor(map, {x, y})) {
                // The rim reaches 1 point into the neighbouring tiles, where floor faces and walls
                // start 1 point in, so it covers neither, whichever tile is filled first.
                fill(centre, 1, COLOR_TILE_SIDE);
                fill(centre, -1, COLOR_TILE);
            }
        }
    }
    for (const Waypoint* waypoint : map.visibleWaypoints())
        fill(waypoint->position(), 0, COLOR_TILE);
}

void Minimap::addRobot(const BaseRobot& robot) {
    // A core gets an icon but no sight ring.
    if (robot.model->isCore()) {
        addIcon(robot, "core", BUILDING_TILES);
    } else {
        addIcon(robot, "robot", ROBOT_TILES);
        addSightRing(robot);
    }
}

void Minimap::addBuilding(const BaseObject& building) {
    if (building.subKind == BUILDING_REPAIR_STATION)
        addIcon(building, "repair_station", BUILDING_TILES);
    else if (building.subKind == BUILDING_PORTAL)
        addIcon(building, "portal", BUILDING_TILES);
}

void Minimap::addIcon(const BaseObject& object, std::string_view kind, float widthInTiles) {
    Sprite* icon = Sprite::create(fmt::format("imgs/minimap/minimap_icon_{}.png", kind));
    icon->setColor(object.team == TEAM_PLAYER ? colors::GREEN : colors::RED);
    icon->setPosition(placeOf(object.position()));
    icon->scaleToWidth(widthInTiles * tileSide_);
    addChild(icon);
    icons_[object.objectId] = icon;
}

void Minimap::addSightRing(const BaseRobot& robot) {
    // sightRadius is in battle map points; dividing by the map's tile size and multiplying by
    // tileSide_ turns it into minimap points. A radius of 150 with map tiles of 50 and a side of
    // 20 gives a diameter of 120.
    const float diameter = 2 * robot.sightRadius * tileSide_ / MapManager::_instance->tileSizeInPoints.width;
    Sprite* ring = Sprite::create(sightRingFor(diameter));
    ring->setPosition(placeOf(robot.position()));
    ring->setOpacity(RING_OPACITY);
    ring->scaleToWidth(diameter);
    // The player's rings turn one way and the other teams' the opposite way.
    const float turn = robot.team == TEAM_PLAYER ? RING_TURN_DEGREES : -RING_TURN_DEGREES;
    ring->runAction(act::forever(act::rotateBy(RING_TURN_SECONDS, turn)));
    addChild(ring);
}

} // namespace vq
