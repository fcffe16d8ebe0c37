#pragma once

#include "bake/art/Bitmap.h"

namespace bake {

/// Collects the pictures of one skeleton, each different one once.
class Atlas {
public:
    /// Takes a picture at twice its size, and gives its frame's name.
    std::string add(const Bitmap& bitmap);

    /// Writes `stem` + ".atlas" and its two textures, and gives the text of the first.
    std::string write(Output& output, const Path& stem) const;

private:
    std::vector<Bitmap> bitmaps_;
};

} // namespace bake
