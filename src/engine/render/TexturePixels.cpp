#include "engine/render/TexturePixels.h"

#include "engine/render/Coverage.h"
#include "engine/render/Quad.h"

#include <utility>

namespace engine {

TexturePixels TexturePixels::of(Image image) {
    bool opaque = !image.isEmpty();
    for (Color4& pixel : image.pixels()) {
        if (pixel.a == 255)
            continue;
        opaque = false;
        pixel = pixel.a == 0 ? Color4{0, 0, 0, 0} : premultiplied(pixel);
    }
    std::vector<Rect> parts = opaque ? std::vector<Rect>{} : findCoveredParts(image);
    return {.image = std::move(image), .opaque = opaque, .coveredParts = std::move(parts)};
}

TexturePixels TexturePixels::decode(const std::string& bytes) {
    std::string error;
    std::optional<Image> image = Image::decode(bytes, &error);
    return image ? of(std::move(*image)) : TexturePixels{.error = std::move(error)};
}

void TexturePixels::setBlueFirst(bool wanted) {
    if (std::exchange(blueFirst, wanted) != wanted)
        for (Color4& pixel : image.pixels())
            std::swap(pixel.r, pixel.b);
}

} // namespace engine
