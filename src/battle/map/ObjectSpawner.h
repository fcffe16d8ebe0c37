#pragma once

namespace vq {

class MapManager;

/// Creates the walls, robots, waypoints and buildings of the map's object groups, each in the middle of its tile, and
/// registers them. One that cannot be made or lies outside the map is skipped.
void spawnMapObjects(MapManager& map);

} // namespace vq
