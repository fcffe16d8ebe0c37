#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

#include <string>
#include <vector>

namespace engine {

/// A picture made ready for a texture. Making one touches nothing shared, so any thread may do it.
struct TexturePixels {
    static TexturePixels of(Image image);
    /// Of the bytes of a picture file. When they are damaged, the image is empty and `error` says why.
    static TexturePixels decode(const std::string& bytes);

    /// Puts blue or red first in every pixel.
    void setBlueFirst(bool wanted);
    /// Fills `mipmaps` as the graphics driver would, so that it need not: on a software renderer its way costs a
    /// compiled shader and a drawing pass.
    void makeMipmaps();

    Image image; ///< Premultiplied.
    /// Each half the size of the one before, rounded down, to a single pixel.
    std::vector<Image> mipmaps;
    bool blueFirst = false;
    bool opaque = false;
    std::vector<Rect> coveredParts;
    std::string error;
};

} // namespace engine
