#pragma once

namespace vq {

class MapManager;

/// Draws a line of light round every island of floor, in the colours of the map's theme.
void addGlowEdges(const MapManager& map);

} // namespace vq
