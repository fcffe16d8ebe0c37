#pragma once

#include "battle/map/TileGrid.h"
#include "core/LiveInstance.h"
#include "engine/base/Ref.h"

#include <map>
#include <memory>
#include <string_view>

namespace engine {
class Node;
class Sprite;
class SpriteBatch;
class TileLayer;
class TileMap;
} // namespace engine

namespace vq {

class BaseObject;
class SparkBatchNode;
class Waypoint;

/// The nodes on the tile map that the effect manager draws into.
struct EffectLayers {
    SparkBatchNode* sparks = nullptr;
    engine::SpriteBatch* hits = nullptr;
    engine::SpriteBatch* simple = nullptr;
    engine::Node* destroy = nullptr;
    engine::Node* nodes = nullptr;
    engine::SpriteBatch* tileLights = nullptr;
};

/// The battle's tile map: its grid, its look and the layers that objects and effects are drawn on.
/// The battle driver owns it.
class MapManager : public TileGrid, public LiveInstance<MapManager> {
public:
    /// Null, with the reason reported, when the file is missing or damaged or has no "meta" layer.
    static std::unique_ptr<MapManager> load(std::string_view file);
    /// `map` must have a "meta" layer.
    explicit MapManager(engine::TileMap& map);
    ~MapManager();

    /// Creates the map's objects and hands them to the object registry.
    void initMap();

    /// The GID of the visible floor; 0 outside the map or without a "tile" layer.
    [[nodiscard]] int getTileGID(Tile tile) const;
    /// The box around every tile of visible floor, in points; the whole map when it has none.
    [[nodiscard]] engine::Rect floorBounds() const;
    /// Whether `object` may stand at `point`. Points outside the map pass: callers ask `isOutOfMap` too.
    [[nodiscard]] bool isValidMovement(const BaseObject* object, engine::Vec2 point, bool centreOnly) const;
    /// The move direction of `object`, bounced off the side by which it would enter the wall tile at `point`.
    [[nodiscard]] engine::Vec2 getWallReflection(const BaseObject* object, engine::Vec2 point) const;
    /// Whether both waypoints exist and a robot can walk straight from one to the other.
    [[nodiscard]] bool isWaypointsConnectable(int letterA, int letterB) const;
    /// Null when the map has none with that upper-case letter.
    [[nodiscard]] Waypoint* findWaypoint(int letter) const;
    /// Those that the player's programs may name, in the order of their letters.
    [[nodiscard]] std::vector<Waypoint*> visibleWaypoints() const;

    /// Adds a disc in the team's colour to the floor. The caller places it, and removes it from its parent.
    engine::Sprite* addRangeCircle(int team, float radius);
    /// Stands a picture on the top row of the map, in the middle; nothing when the file does not exist.
    void addBridge(std::string_view pictureFile);

    /// The number in the names of the theme's files, 1 to 4.
    [[nodiscard]] int themeFileNumber() const;
    /// The same for cores and buildings, which look in theme 4 as they do in theme 1.
    [[nodiscard]] int buildingThemeNumber() const { return themeId == 2 || themeId == 3 ? themeId : 1; }

    const engine::RefPtr<engine::TileMap> tileMap;
    /// The map's "tile_id" as it stands in the file.
    const int themeId;
    /// The parent of every battle object.
    engine::Node* objectsLayer = nullptr;
    engine::SpriteBatch* sightRangeBatch = nullptr;
    EffectLayers effectLayers;
    /// On the floor, under every object: what shows which robot is chosen, which hides none of them.
    engine::Node* marksLayer = nullptr;
    /// By upper-case letter.
    std::map<int, engine::RefPtr<Waypoint>> waypoints;
    /// The way on from the top of the map, on a map that has one; else null.
    engine::Sprite* bridge = nullptr;

private:
    void addLayers(int metaZ);
    void addTileLightLayer();

    const engine::TileLayer* tileLayer_ = nullptr;
};

} // namespace vq
