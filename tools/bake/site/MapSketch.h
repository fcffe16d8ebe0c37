#pragma once

#include "bake/Source.h"

namespace bake {

/// A level's map as a small inline SVG: floor, walls, lettered waypoints and numbered robots. The site's style sheet
/// colours it.
std::string sketchMap(const Path& tmxFile);

} // namespace bake
