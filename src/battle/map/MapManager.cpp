/*
 * Builds the scene of a battle on a loaded tile map and answers questions about floor, walls and
 * waypoints. `load` checks the file, then the constructor copies the meta GIDs into the TileGrid
 * base, hides their layer and stacks the drawing layers at heights counted from it. Once those
 * exist, the map is attached to the effect manager, and the destructor detaches it. `initMap`
 * comes later and fills the waypoints that the lookups search.
 */
#include "battle/map/MapManager.h"

#include "battle/EffectManager.h"
#include "battle/map/GlowEdges.h"
#include "battle/map/ObjectSpawner.h"
#include "battle/objects/Waypoint.h"
#include "core/data/RobotIdentity.h"
#include "effects/sparks/SparkBatchNode.h"
#include "engine/base/Report.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"
#include "engine/tilemap/TileMap.h"

#include <fmt/format.h>

#include <optional>

namespace vq {

using namespace engine;

namespace {

constexpr std::string_view META_LAYER = "meta";
constexpr int SPARK_CAPACITY = 500;

// The order, row by row from the top, must match `TileGrid::indexOf`, which finds a tile at y *
// width + x.
std::vector<int> readMetaGids(const TileMap& map) {
    const TileLayer& meta = *map.layer(META_LAYER);
    std::vector<int> gids;
    for (int y = 0; y < map.rows(); ++y)
        for (int x = 0; x < map.columns(); ++x)
            gids.push_back(meta.gidAt(x, y));
    return gids;
}

/// Each theme's floor needs its own shade for the circles to read.
Color3 rangeColor(int team, int themeId) {
    const bool own = team == TEAM_PLAYER;
    if (themeId > 2)
        return own ? Color3{20, 130, 20} : Color3{160, 24, 24};
    if (themeId == 2)
        return own ? Color3{130, 255, 92} : Color3{255, 126, 126};
    return own ? Color3{32, 255, 32} : Color3{255, 32, 32};
}

/// Whether the segments a-b and c-d have a point in common; parallel ones never count.
bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float slant = (b - a).cross(d - c);
    // Parallel segments would make the divisions below divide by zero.
    if (slant == 0)
        return false;
    // How far along each segment the crossing lies, from 0 at its start to 1 at its end. With a
    // (0, 0), b (2, 0), c (1, -1) and d (1, 1), `slant` is 4 and both values are 2 / 4, so the
    // segments cross in their middles.
    const float alongFirst = (c - a).cross(d - c) / slant;
    const float alongSecond = (c - a).cross(b - a) / slant;
    return alongFirst >= 0 && alongFirst <= 1 && alongSecond >= 0 && alongSecond <= 1;
}

} // namespace

std::unique_ptr<MapManager> MapManager::load(std::string_view file) {
    TileMap* map = TileMap::create(file);
    if (!map)
        return nullptr;
    // The constructor uses this layer without a test, so a map that lacks it must be turned away
    // here.
    if (!map->layer(META_LAYER)) {
        reportProblem(file, "has no tile layer named \"meta\"; add one, with tile 1 for walls and 2 for barriers");
        return nullptr;
    }
    return std::make_unique<MapManager>(*map);
}

// The grid works on its own copy of the GIDs: a wall set later changes the copy and not the hidden
// layer.
MapManager::MapManager(TileMap& map)
    : TileGrid(map.columns(), map.rows(), map.tileSize(), readMetaGids(map)), LiveInstance(this), tileMap(&map),
      themeId(map.properties().asInt("tile_id")), tileLayer_(map.layer("tile")) {
    TileLayer& meta = *map.layer(META_LAYER);
    meta.setVisible(false);
    addLayers(meta.z());
    addGlowEdges(*this);
    addTileLightLayer();
    // Comes last, when all the effect layers have been created.
    EffectManager::getInstance()->attach(*this);
}

MapManager::~MapManager() {
    if (EffectManager::hasInstance())
        EffectManager::getInstance()->detach(*this);
}

int MapManager::themeFileNumber() const {
    // Any other `tile_id`, such as 0 or 7, takes the files of theme 1, so the file names built
    // from this number stay within the themes.
    return themeId >= 1 && themeId <= THEME_COUNT ? themeId : 1;
}

void MapManager::addLayers(int metaZ) {
    const auto add = [&](auto* layer, int aboveMeta) {
        tileMap->addChild(layer, metaZ + aboveMeta);
        return layer;
    };
    frameCache().addSheet("effects/simple_effects.plist");
    sightRangeBatch = add(SpriteBatch::create(fmt::format("imgs/sight_range_{}.png", themeFileNumber())), 0);
    // Added first, the marks draw over the sight circles and under every object.
    marksLayer = add(Node::create(), 1);
    objectsLayer = add(Node::create(), 1);
    effectLayers.sparks = add(SparkBatchNode::create("effects/spark.png", SPARK_CAPACITY), 2);
    effectLayers.hits = add(SpriteBatch::create("effects/hit_point.png"), 2);
    effectLayers.simple = add(SpriteBatch::create("effects/simple_effects.pvr.ccz"), 3);
    effectLayers.destroy = add(Node::create(), 4);
    effectLayers.nodes = add(Node::create(), 5);
}

// Drops the sheets of all themes before it loads one. Otherwise a frame looked up by name could
// come from the theme of an earlier map.
void MapManager::addTileLightLayer() {
    // The themes' sheets name their frames alike.
    for (int theme = 1; theme <= THEME_COUNT; ++theme)
        frameCache().removeSheet(fmt::format("effects/tile_lights_{}.plist", theme));
    const std::string sheet = fmt::format("effects/tile_lights_{}", themeFileNumber());
    frameCache().addSheet(sheet + ".plist");
    effectLayers.tileLights = SpriteBatch::create(sheet + ".png");
    tileMap->addChild(effectLayers.tileLights, 0);
}

void MapManager::addBridge(std::string_view pictureFile) {
    constexpr float OVERLAP = 64;
    if (!files::isFile(pictureFile))
        return;
    bridge = Sprite::create(pictureFile);
    bridge->setAnchor({0.5f, 0});
    // The anchor is the middle of the picture's bottom edge, so its lowest 64 points lie over the
    // map: on a map 640 points high the foot stands at 576.
    bridge->setPosition({mapPixelSize.width / 2, mapPixelSize.height - OVERLAP});
    tileMap->addChild(bridge, (tileLayer_ ? tileLayer_->z() : 0) + 1);
}

Sprite* MapManager::addRangeCircle(int team, float radius) {
    Sprite* circle = Sprite::create(sightRangeBatch->texture());
    circle->setColor(rangeColor(team, themeId));
    // The radius is in points and the width is the diameter: a radius of 50 gives a disc 100 wide.
    circle->scaleToWidth(2 * radius);
    sightRangeBatch->addChild(circle);
    return circle;
}

void MapManager::initMap() {
    // A repeated call would otherwise keep letters that the map no longer provides.
    waypoints.clear();
    spawnMapObjects(*this);
}

int MapManager::getTileGID(Tile tile) const {
    return tileLayer_ ? tileLayer_->gidAt(tile.x, tile.y) : 0;
}

Rect MapManager::floorBounds() const {
    std::optional<Rect> bounds;
    for (int y = 0; y < mapHeight; ++y)
        for (int x = 0; x < mapWidth; ++x)
            if (getTileGID({x, y}) != 0) {
                // The centre less half a tile is the corner with the smallest coordinates, which
                // is where the rectangle starts.
                const Rect tile{positionForTileCoord({x, y}) - Vec2{halfTileInPoints.width, halfTileInPoints.height},
                                halfTileInPoints * 2};
                bounds = bounds ? bounds->united(tile) : tile;
            }
    return bounds.value_or(Rect{{}, mapPixelSize});
}

// Tests the centre and, unless `centreOnly` is set, the corners of the square that reaches
// `radius` to each side. With a radius of 20 at (100, 100) these are (80, 80), (120, 80), (80,
// 120) and (120, 120).
bool MapManager::isValidMovement(const BaseObject* object, Vec2 point, bool centreOnly) const {
    const auto isFreeAt = [&](float dx, float dy) { return isFree(point + Vec2{dx, dy}, object->canCrossBarrier); };
    const float r = object->radius;
    return isFreeAt(0, 0) && (centreOnly || (isFreeAt(r, r) && isFreeAt(-r, r) && isFreeAt(r, -r) && isFreeAt(-r, -r)));
}

// Looks for the side of the wall tile that the object's way from its position to `point` crosses.
// A side whose neighbour also blocks the object is passed over, since the object cannot have come
// through there. The first match counts, so where the way runs through a corner, top and bottom go
// before left and right. Without a match the direction stays as it is.
Vec2 MapManager::getWallReflection(const BaseObject* object, Vec2 point) const {
    const Tile tile = tileCoordForPosition(point);
    const Vec2 centre = positionForTileCoord(tile);
    const Vec2 direction = object->moveDirection;
    for (const Tile side : {Tile{0, -1}, Tile{0, 1}, Tile{-1, 0}, Tile{1, 0}}) {
        // Tile rows count downward and points upward, so y changes its sign: the side above, {0,
        // -1}, faces (0, 1).
        const Vec2 outward{static_cast<float>(side.x), static_cast<float>(-side.y)};
        const Vec2 middle = centre + outward * halfTileInPoints.width;
        const Vec2 along = Vec2{outward.y, outward.x} * halfTileInPoints.width;
        if (isValidMovement(object, positionForTileCoord(tile + side), true) &&
            segmentsCross(middle - along, middle + along, object->position(), point))
            return direction - outward * (2 * std::min(direction.dot(outward), 0.0f));
    }
    return direction;
}

Waypoint* MapManager::findWaypoint(int letter) const {
    const auto found = waypoints.find(letter);
    return found != waypoints.end() ? found->second.get() : nullptr;
}

std::vector<Waypoint*> MapManager::visibleWaypoints() const {
    std::vector<Waypoint*> visible;
    for (const auto& [letter, waypoint] : waypoints)
        if (waypoint->isVisible())
            visible.push_back(waypoint);
    return visible;
}

bool MapManager::isWaypointsConnectable(int letterA, int letterB) const {
    const Waypoint* a = findWaypoint(letterA);
    const Waypoint* b = findWaypoint(letterB);
    // The strict test asks for a walk and not just for sight, so barriers and tiles on the map's
    // outer ring also break the connection where the line tests them.
    return a && b && isLineConnectable(tileCoordForPosition(a->position()), tileCoordForPosition(b->position()), true);
}

} // namespace vq
