#pragma once

/// SDL surfaces, for the engine's own dealings with SDL.

#include "engine/render/Image.h"

#include <SDL_surface.h>

#include <memory>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Shares the image's pixels, which must outlive it and are only to be read.
inline Surface viewAsSurface(const Image& image) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4*>(image.pixels().data()), image.width(),
                                                      image.height(), 32, image.width() * 4, SDL_PIXELFORMAT_RGBA32));
}

} // namespace engine
