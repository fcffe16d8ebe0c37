#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

#include <vector>

namespace engine {

/// Rectangles, in texture coordinates and not overlapping, outside which a large picture is fully transparent: drawing
/// only those saves the fill of its empty parts. None when the picture is too small or too full for that to pay.
std::vector<Rect> findCoveredParts(const Image& image);

} // namespace engine
