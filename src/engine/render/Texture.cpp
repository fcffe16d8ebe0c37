/*
 * Brings pictures into GL textures, in steps where there is time. Small pictures are decoded at
 * once and large ones on another thread, and the GL object is made at the first `bind` or
 * `uploadBefore`. `pixels_` holds what is still to be sent, `rowsSent_` tells how far that has
 * got, and an empty image means that all is done. `uploadBefore` stops at its deadline and can be
 * called again until it returns true, whereas `bind` waits for the decoding and sends the rest,
 * since drawing needs the whole picture.
 */
#include "engine/render/Texture.h"

#include "engine/base/Report.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Window.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL_video.h>

#include <bit>
#include <future>

namespace engine {
namespace {

/// A picture of this many pixels takes a millisecond or so to decode, which is worth a thread.
constexpr float DECODED_ASIDE_FROM = 256 * 256;

// OpenGL ES 2 has mipmaps for sides that are powers of two, and for others by this extension: 256
// by 128 passes anyway, 300 by 200 needs it. The answer is kept from the first call, which needs a
// GL context.
bool canMipmap(unsigned width, unsigned height) {
    static const bool anySize = SDL_GL_ExtensionSupported("GL_OES_texture_npot");
    return anySize || (std::has_single_bit(width) && std::has_single_bit(height));
}

/// Mesa's software renderer has an integer path, two to five times as fast as its general one, that takes only textures
/// with blue first.
bool driverWantsBlueFirst() {
    static const bool blueFirst =
        std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe") &&
        SDL_GL_ExtensionSupported("GL_EXT_texture_format_BGRA8888");
    return blueFirst;
}

/// Puts the channels in the order that the driver is fastest with, and names that order.
GLenum toDriverOrder(TexturePixels& pixels) {
    // This may rearrange the pixels, so callers take the data pointer afterwards.
    pixels.setBlueFirst(driverWantsBlueFirst());
    return pixels.blueFirst ? GL_BGRA_EXT : GL_RGBA;
}

// The driver is asked here, on the calling thread, because the worker has no GL context. Without a
// window both answers are false, and `upload` makes up for it.
std::future<TexturePixels> decodeAside(std::string bytes, Size pixels) {
    const bool blueFirst = Window::current() && driverWantsBlueFirst();
    // Made along with the pixels where there is a window to ask whether the driver takes them; otherwise on upload.
    const bool mipmaps =
        Window::current() && canMipmap(static_cast<unsigned>(pixels.width), static_cast<unsigned>(pixels.height));
    // The task owns its bytes and refers to nothing in the texture. A future from `std::async`
    // waits in its destructor, so destroying a texture that is still being decoded blocks until
    // the task ends.
    return std::async(std::launch::async, [bytes = std::move(bytes), blueFirst, mipmaps] {
        TexturePixels decoded = TexturePixels::decode(bytes);
        decoded.setBlueFirst(blueFirst);
        if (mipmaps)
            decoded.makeMipmaps();
        return decoded;
    });
}

} // namespace

struct Texture::Decoding {
    std::future<TexturePixels> result;
};

Texture::Texture() = default;

// Defined where `Decoding` is complete, as the owning pointer needs that to delete it.
Texture::~Texture() = default;

Texture* Texture::load(std::string_view file) {
    return textureCache().load(file);
}

bool Texture::init(Image image, float density) {
    // A picture of 200 by 100 pixels at density 2 measures 100 by 50 points.
    if (!init(image.width(), image.height(), Size{float(image.width()), float(image.height())} / density))
        return false;
    mipmapped_ = true;
    pixels_ = TexturePixels::of(std::move(image));
    return true;
}

bool Texture::init(std::string file, float density) {
    file_ = std::move(file);
    // An absolute path may name a download, whose damage the caller has to hear of at once.
    std::string bytes = file_.starts_with('/') ? "" : files::read(file_).value_or("");
    // What cannot be measured counts as 0 by 0 and so takes the immediate path, where a failed
    // load makes `init` return false. A picture of exactly 256 by 256 already goes to the thread.
    const Size size = Image::measure(bytes).value_or(Size{});
    if (size.width * size.height < DECODED_ASIDE_FROM) {
        std::optional<Image> image = Image::load(file_);
        return image && init(std::move(*image), density);
    }
    mipmapped_ = true;
    decoding_ = std::make_unique<Decoding>();
    decoding_->result = decodeAside(std::move(bytes), size);
    // The measured size is enough for layout before the pixels exist. Damage further into the file
    // comes to light later, in `pixels()`.
    return init(static_cast<int>(size.width), static_cast<int>(size.height), size / density);
}

bool Texture::init(int pixelWidth, int pixelHeight, Size points) {
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
    size_ = points;
    return pixelWidth > 0 && pixelHeight > 0;
}

TexturePixels& Texture::pixels() {
    // Moving the pointer out empties the member, so the result, which a future gives just once, is
    // fetched once and an error is reported once. `get` waits if the thread is still busy.
    if (const std::unique_ptr<Decoding> decoding = std::move(decoding_)) {
        pixels_ = decoding->result.get();
        if (!pixels_.error.empty())
            reportProblem(file_, pixels_.error);
    }
    return pixels_;
}

// In a texture of 200 by 100 points, the rectangle at 50, 25 of size 100 by 50 becomes 0.25, 0.25,
// 0.5, 0.5. Results beyond 0 to 1 are left as they are, for repeating textures.
Rect Texture::uvOf(const Rect& rect) const {
    const float perX = 1 / size_.width;
    const float perY = 1 / size_.height;
    return {rect.minX() * perX, rect.minY() * perY, rect.size.width * perX, rect.size.height * perY};
}

void Texture::write(int x, int y, Image pixels) {
    // Also sends rows that are still waiting, which would otherwise overwrite this part later.
    bind();
    TexturePixels part{.image = std::move(pixels)};
    const GLenum order = toDriverOrder(part);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.image.width(), part.image.height(), order, GL_UNSIGNED_BYTE,
                    part.image.pixels().data());
    pixels_ = {};
    // The smaller levels still show the old picture; the next shrunk `bind` makes them anew.
    hasMipmaps_ = false;
}

bool Texture::uploadBefore(std::chrono::steady_clock::time_point deadline) {
    if (!object_) {
        // A wait of zero seconds merely asks whether the result is there.
        if (decoding_ && decoding_->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        upload(deadline);
    } else if (!pixels_.image.isEmpty()) {
        glBindTexture(GL_TEXTURE_2D, object_.id());
        sendRows(deadline);
    }
    return pixels_.image.isEmpty();
}

unsigned Texture::bind(bool shrunk) {
    if (!object_) {
        upload();
    } else {
        glBindTexture(GL_TEXTURE_2D, object_.id());
        // Finishes what `uploadBefore` left undone; the empty argument means no deadline.
        if (!pixels_.image.isEmpty())
            sendRows({});
    }
    applySampling(shrunk);
    return object_.id();
}

void Texture::upload(std::optional<std::chrono::steady_clock::time_point> deadline) {
    // With no pixels at hand and no error on record, the picture is read from its file again. The
    // error test keeps a damaged file from being decoded a second time.
    if (pixels().image.isEmpty() && !file_.empty() && pixels_.error.empty())
        pixels_ = TexturePixels::of(Image::load(file_).value_or(Image{}));
    // If there is still nothing, an image of the expected size takes its place, so the texture can
    // be used all the same. The error is carried over.
    if (pixels_.image.isEmpty())
        pixels_ = {.image = Image(pixelWidth_, pixelHeight_), .error = pixels_.error};
    if (mipmapped_ && pixels_.mipmaps.empty() &&
        canMipmap(static_cast<unsigned>(pixels_.image.width()), static_cast<unsigned>(pixels_.image.height())))
        pixels_.makeMipmaps();
    const GLenum order = toDriverOrder(pixels_);

    // A new GL object has default sampling, no mipmaps and no rows, so the records of all three
    // are reset; a stale `applied_` would make `applySampling` skip settings that the new object
    // lacks.
    object_ = GlObject(GlObject::Kind::TEXTURE);
    applied_ = {};
    hasMipmaps_ = false;
    rowsSent_ = 0;
    glBindTexture(GL_TEXTURE_2D, object_.id());
    const Image& image = pixels_.image;
    // With a deadline this just reserves the storage, and `sendRows` fills it in bands. Without
    // one the whole picture goes at once, and `sendRows` is left with the mipmaps and the clearing
    // up.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(order), image.width(), image.height(), 0, order, GL_UNSIGNED_BYTE,
                 deadline ? nullptr : image.pixels().data());
    if (!deadline)
        rowsSent_ = image.height();
    sendRows(deadline);
}

void Texture::sendRows(std::optional<std::chrono::steady_clock::time_point> deadline) {
    const GLenum order = pixels_.blueFirst ? GL_BGRA_EXT : GL_RGBA;
    const Image& image = pixels_.image;
    // About a millisecond's worth on a software renderer.
    const int band = std::max(1, (1 << 18) / image.width());
    // For a picture 1024 pixels wide, a band is 262144 / 1024 = 256 rows. The clock is read after
    // sending, so each call makes progress even when its deadline has passed.
    while (rowsSent_ < image.height()) {
        const int rows = std::min(band, image.height() - rowsSent_);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rowsSent_, image.width(), rows, order, GL_UNSIGNED_BYTE,
                        image.pixels().subspan(static_cast<std::size_t>(rowsSent_) * image.width()).data());
        rowsSent_ += rows;
        if (deadline && std::chrono::steady_clock::now() >= *deadline)
            break;
    }
    if (rowsSent_ < image.height())
        return;
    // Frees the memory and marks the upload as complete for `bind` and `uploadBefore`. The mipmaps
    // wait until now, so they go out in one piece, whatever the deadline.
    pixels_.image = {};
    const std::vector<Image> mipmaps = std::exchange(pixels_.mipmaps, {});
    hasMipmaps_ = mipmapped_ && !mipmaps.empty();
    if (!hasMipmaps_)
        return;
    // Level 0 is the picture itself.
    for (int level = 1; const Image& mipmap : mipmaps)
        glTexImage2D(GL_TEXTURE_2D, level++, static_cast<GLint>(order), mipmap.width(), mipmap.height(), 0, order,
                     GL_UNSIGNED_BYTE, mipmap.pixels().data());
}

void Texture::applySampling(bool shrunk) {
    Sampling wanted{GL_LINEAR, wrap_ == Wrap::REPEAT ? GL_REPEAT : GL_CLAMP_TO_EDGE};
    // A filter that reads mipmaps needs them to exist, so it is chosen just where the size allows
    // them. They are generated here if they were not uploaded or if `write` has outdated them.
    if (shrunk && mipmapped_ && canMipmap(pixelWidth_, pixelHeight_)) {
        if (!std::exchange(hasMipmaps_, true))
            glGenerateMipmap(GL_TEXTURE_2D);
        // Mixing two levels would double the cost of every pixel on a software renderer.
        wanted.minFilter = GL_LINEAR_MIPMAP_NEAREST;
    }
    // GL keeps these settings with the texture object, so they are sent again only when they
    // differ from the last ones.
    if (std::exchange(applied_, wanted) == wanted)
        return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, wanted.minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wanted.wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wanted.wrap);
}

} // namespace engine
