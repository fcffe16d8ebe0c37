#include "engine/render/Texture.h"

#include "engine/render/Coverage.h"
#include "engine/render/Quad.h"
#include "engine/render/TextureCache.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL_video.h>

#include <algorithm>
#include <bit>

namespace engine {
namespace {

bool canMipmap(unsigned width, unsigned height) {
    static const bool anySize = SDL_GL_ExtensionSupported("GL_OES_texture_npot");
    return anySize || (std::has_single_bit(width) && std::has_single_bit(height));
}

/// Puts the channels in the order that the driver is fastest with, and names that order. Mesa's software renderer has
/// an integer path, two to five times as fast as its general one, that takes only textures with blue first.
GLenum toDriverOrder(Image& image) {
    static const bool blueFirst =
        std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe") &&
        SDL_GL_ExtensionSupported("GL_EXT_texture_format_BGRA8888");
    if (!blueFirst)
        return GL_RGBA;
    for (Color4& pixel : image.pixels())
        std::swap(pixel.r, pixel.b);
    return GL_BGRA_EXT;
}

} // namespace

Texture* Texture::load(std::string_view file) {
    return textureCache().load(file);
}

bool Texture::init(Image image, float density, std::string file) {
    if (!init(image.width(), image.height(), Size{float(image.width()), float(image.height())} / density))
        return false;
    opaque_ = std::ranges::all_of(image.pixels(), [](Color4 pixel) { return pixel.a == 255; });
    coveredParts_ = findCoveredParts(image);
    mipmapped_ = true;
    pending_ = std::move(image);
    file_ = std::move(file);
    return true;
}

bool Texture::init(int pixelWidth, int pixelHeight, Size points) {
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
    size_ = points;
    return pixelWidth > 0 && pixelHeight > 0;
}

Rect Texture::uvOf(const Rect& rect) const {
    const float perX = 1 / size_.width;
    const float perY = 1 / size_.height;
    return {rect.minX() * perX, rect.minY() * perY, rect.size.width * perX, rect.size.height * perY};
}

void Texture::write(int x, int y, Image pixels) {
    bind();
    const GLenum order = toDriverOrder(pixels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width(), pixels.height(), order, GL_UNSIGNED_BYTE,
                    pixels.pixels().data());
    opaque_ = false;
    coveredParts_.clear();
    hasMipmaps_ = false;
}

unsigned Texture::bind(bool shrunk) {
    if (object_)
        glBindTexture(GL_TEXTURE_2D, object_.id());
    else
        upload();
    applySampling(shrunk);
    return object_.id();
}

void Texture::upload() {
    Image image = std::exchange(pending_, {});
    if (image.isEmpty() && !file_.empty())
        image = Image::load(file_).value_or(Image{});
    if (image.isEmpty())
        image = Image(pixelWidth_, pixelHeight_);
    else if (!opaque_)
        for (Color4& pixel : image.pixels())
            pixel = premultiplied(pixel);

    object_ = GlObject(GlObject::Kind::TEXTURE);
    applied_ = {};
    hasMipmaps_ = false;
    glBindTexture(GL_TEXTURE_2D, object_.id());
    const GLenum order = toDriverOrder(image);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(order), image.width(), image.height(), 0, order, GL_UNSIGNED_BYTE,
                 image.pixels().data());
}

void Texture::applySampling(bool shrunk) {
    Sampling wanted{GL_LINEAR, wrap_ == Wrap::REPEAT ? GL_REPEAT : GL_CLAMP_TO_EDGE};
    if (shrunk && mipmapped_ && canMipmap(pixelWidth_, pixelHeight_)) {
        if (!std::exchange(hasMipmaps_, true))
            glGenerateMipmap(GL_TEXTURE_2D);
        // Mixing two levels would double the cost of every pixel on a software renderer.
        wanted.minFilter = GL_LINEAR_MIPMAP_NEAREST;
    }
    if (std::exchange(applied_, wanted) == wanted)
        return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, wanted.minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wanted.wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wanted.wrap);
}

} // namespace engine
