#pragma once

/// Packing pictures into one texture. Positions are points from the top left.

#include "bake/art/Picture.h"

#include <span>

namespace bake {

struct Packing {
    struct Place {
        int x = 0;
        int y = 0;
    };

    int width = 0;
    int height = 0;
    /// One for each picture, in their order.
    std::vector<Place> places;
};

/// Leaves room round each picture for its extruded edges. The sides are powers of two, so that the texture can be
/// mipmapped everywhere.
Packing pack(std::span<const Picture> pictures);

/// Writes the texture `name` and its double-size twin.
void writeTexture(Output& output, const Path& name, std::span<const Picture> pictures, const Packing& packing);

/// Packs `frames`, and writes the sheet `name` with its textures; `texture` is a file name beside the sheet.
void writeSheet(Output& output, const Path& name, const std::string& texture, std::span<const Picture> frames);

} // namespace bake
