#pragma once

/// A drawing taken apart at its pivots (docs/content-formats.md). Lengths are the drawing's: points, y downward.

#include "bake/art/Bitmap.h"
#include "engine/skeleton/SkeletonData.h"

namespace bake {

struct Figure {
    struct Part {
        std::string name;
        int parent = engine::Bone::NO_PARENT;
        engine::Vec2 pivot;
        engine::BoneValues rest;
    };

    /// What one part draws between two other parts, at twice the size and cut down to its ink.
    struct Layer {
        std::size_t part = 0;
        bool additive = false;
        engine::Vec2 topLeft;
        Bitmap bitmap{0, 0};
    };

    /// The root first, and every part after its parent.
    std::vector<Part> parts;
    /// In drawing order. Drawings with the same parts have the same layers, some of them without pixels.
    std::vector<Layer> layers;
};

Figure cutFigure(const Picture& picture);

} // namespace bake
