/*
 * Draws SVG text into pixels and encodes pixels as PNG or JPEG. librsvg draws through a cairo
 * surface laid over the bitmap's own memory, so the result needs no copying. Cairo also writes the
 * PNGs, while SDL_image writes the JPEGs. `Owned` releases the library handles on the error paths
 * as well.
 */
#include "bake/art/Bitmap.h"

#include "bake/art/SystemFonts.h"

#include <SDL_image.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <mutex>

namespace bake {
namespace {

constexpr int BYTES_PER_PIXEL = 4;
constexpr int JPEG_QUALITY = 94;

// The lambda turns the release function into a type, which `unique_ptr` needs for its deleter. It
// is not called for null, so a failed create function needs no special care.
template <class Handle, auto release>
using Owned = std::unique_ptr<Handle, decltype([](Handle* handle) { release(handle); })>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

/// Both libraries want writable pixels, even to read them.
unsigned char* bytesOf(const Bitmap& bitmap) {
    return reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
}

// The surface only borrows the pixels, so `bitmap` must outlive it.
Surface surfaceOver(const Bitmap& bitmap) {
    return Surface(cairo_image_surface_create_for_data(bytesOf(bitmap), CAIRO_FORMAT_ARGB32, bitmap.width,
                                                       bitmap.height, bitmap.width * BYTES_PER_PIXEL));
}

std::string encodeJpeg(const Bitmap& bitmap) {
    // SDL_image sets its codecs up on first use, without a lock.
    static std::mutex codec;
    const std::scoped_lock lock(codec);

    constexpr std::size_t ROOM_FOR_HEADERS = 4096;
    // SDL writes into fixed memory, so the room is set aside beforehand: 100 x 50 pixels get 20000
    // + 4096 bytes. The string is cut to the written length at the end.
    std::string jpeg(bitmap.pixels.size() * BYTES_PER_PIXEL + ROOM_FOR_HEADERS, '\0');
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(jpeg.data(), static_cast<int>(jpeg.size())));
    // This format skips the top byte, as JPEG has no alpha. The colours are premultiplied, so
    // clear parts come out black.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        bytesOf(bitmap), bitmap.width, bitmap.height, 32, bitmap.width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGB888));
    // The 0 keeps SDL from closing the stream, whose position is still needed below; `stream`
    // closes it.
    if (!stream || !surface || IMG_SaveJPG_RW(surface.get(), stream.get(), 0, JPEG_QUALITY) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    jpeg.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return jpeg;
}

} // namespace

Bitmap rasterize(const Picture& picture, int scale) {
    useOnlyGameFonts();
    Bitmap bitmap(picture.width * scale, picture.height * scale);
    const Surface surface = surfaceOver(bitmap);
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // The viewport covers the whole bitmap, so the drawing is scaled to fit: at scale 2, a side of
    // 100 points fills 200 pixels.
    const RsvgRectangle viewport{0, 0, double(bitmap.width), double(bitmap.height)};

    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.svg.data()), picture.svg.size(), &error));
    if (!drawing || !rsvg_handle_render_document(drawing.get(), context.get(), &viewport, &error)) {
        // Takes over the error so that it is freed once its message has been copied into the
        // exception.
        const Owned<GError, g_error_free> reason(error);
        throw BakeError(picture.source, picture.name + ": " + (reason ? reason->message : "cannot be drawn"));
    }
    // Cairo may hold drawing back, so it must be flushed before anyone reads the pixels directly.
    cairo_surface_flush(surface.get());
    return bitmap;
}

std::string encodePng(const Bitmap& bitmap) {
    std::string png;
    const auto append = [](void* target, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    const cairo_status_t status = cairo_surface_write_to_png_stream(surfaceOver(bitmap).get(), append, &png);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
    return png;
}

void writeBitmap(Output& output, const Path& name, const Bitmap& bitmap, int scale) {
    std::string fileName = name.filename().string();
    if (scale == 2) {
        fileName.insert(fileName.rfind(fileName.ends_with(".pvr.ccz") ? ".pvr.ccz" : "."), "@2x");
    }
    output.write(name.parent_path() / fileName, name.extension() == ".jpg" ? encodeJpeg(bitmap) : encodePng(bitmap));
}

} // namespace bake
