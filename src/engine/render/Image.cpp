/*
 * Turns PNG or JPEG bytes into an Image, and an Image back into PNG bytes. The header is read on
 * its own first, which gives `measure` its answer and lets `decode` refuse a picture early and
 * choose the decoder. Both decoders deliver four bytes a pixel in rows without gaps, the layout
 * that the rest of the class counts on.
 */
#include "engine/render/Image.h"

#include "engine/base/Report.h"
#include "engine/io/Files.h"
#include "engine/render/Surface.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

enum class Format { PNG, JPEG };

struct Header {
    Format format;
    // With 64 bits, the product of two 32-bit sides cannot overflow.
    std::uint64_t width;
    std::uint64_t height;

    [[nodiscard]] bool isTooLarge() const {
        // Both limits matter: 8192 x 2048 just fits, while 8192 x 8192 passes the side limit but
        // has too many pixels.
        return width > Image::MAX_SIDE || height > Image::MAX_SIDE || width * height > Image::MAX_PIXELS;
    }
};

/// Bytes beyond the end read as zero.
std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    // The bytes 01 02 give 1 * 256 + 2 = 258. At most four bytes fit the result. The cast below
    // keeps a byte above 127 from turning negative where `char` is signed.
    std::uint32_t value = 0;
    for (std::size_t i = offset; i < offset + length; ++i)
        value = value << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
    return value;
}

std::optional<Header> readJpegHeader(std::string_view bytes) {
    // Starts after the two bytes that open the file. Each turn moves on by at least one byte, and
    // beyond the end the zero read there is not 0xFF, so the loop ends on any input.
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xFF;) {
        const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
        // Markers C0 to CF start a frame, except C4 and CC, which define tables, and C8, which is
        // reserved.
        const bool startsFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // After the marker come two bytes of length and one of precision, then the height, and
        // only then the width.
        if (startsFrame)
            return Header{Format::JPEG, bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        // A marker without a length would let the decoder find another frame than the one checked here.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA))
            break;
        // 0xFF may be repeated as padding, so that case moves on one byte and looks again.
        // Otherwise the length counts itself but not the marker: a length of 16 moves on by 18.
        at += marker == 0xFF ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// The decoder allocates whatever size a file claims, so the claim is read here first.
std::optional<Header> readHeader(std::string_view bytes) {
    // The first chunk must be IHDR: its name is at 12, the width at 16 and the height at 20, so 24
    // bytes are needed.
    if (bytes.size() >= 24 && bytes.starts_with("\x89PNG\r\n\x1A\n") && bytes.substr(12, 4) == "IHDR")
        return Header{Format::PNG, bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    if (bytes.starts_with("\xFF\xD8"))
        return readJpegHeader(bytes);
    return std::nullopt;
}

/// Straight into the image: going through a surface would double the time and the memory that a large picture takes.
std::optional<Image> decodePng(std::string_view bytes, std::string& error) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&png, png_image_free);
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        // Set after the header is read, because that step fills in the file's own format.
        png.format = PNG_FORMAT_RGBA;
        // Otherwise libpng takes 16-bit samples without colour information for linear light and
        // converts them.
        png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        Image image(static_cast<int>(png.width), static_cast<int>(png.height));
        // A row stride of 0 means rows packed without gaps, as the image stores them.
        if (png_image_finish_read(&png, nullptr, image.pixels().data(), 0, nullptr))
            return image;
    }
    error = png.message;
    return std::nullopt;
}

std::optional<Image> decodeJpeg(std::string_view bytes, std::string& error) {
    // The loader does not close the stream, so this pointer does, on success and failure alike.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    Surface surface(IMG_LoadJPG_RW(stream.get()));
    if (surface)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) {
        error = SDL_GetError();
        return std::nullopt;
    }
    Image image(surface->w, surface->h);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    // A surface may pad its rows, so the source moves by its pitch and the rows are copied one by
    // one.
    for (int y = 0; y < image.height(); ++y, row += surface->pitch)
        std::memcpy(&image.at(0, y), row, image.width() * sizeof(Color4));
    return image;
}

} // namespace

// The index of the row after the last is the number of pixels. This relies on both sides being
// declared, and so set, before `pixels_`.
Image::Image(int width, int height, Color4 fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(indexOf(0, height_), fill) {}

std::optional<Image> Image::decode(std::string_view bytes, std::string* error) {
    const auto fail = [error](std::string reason) {
        if (error)
            *error = std::move(reason);
        return std::nullopt;
    };
    const std::optional<Header> header = readHeader(bytes);
    if (!header)
        return fail("it is not a PNG or JPEG picture");
    if (header->isTooLarge())
        return fail(fmt::format("a picture of {} x {} pixels is too large", header->width, header->height));

    std::string damage;
    std::optional<Image> image = header->format == Format::PNG ? decodePng(bytes, damage) : decodeJpeg(bytes, damage);
    if (!image)
        return fail(fmt::format("the picture is damaged ({})", damage));
    return image;
}

std::optional<Size> Image::measure(std::string_view bytes) {
    const std::optional<Header> header = readHeader(bytes);
    if (!header || header->isTooLarge())
        return std::nullopt;
    return Size{float(header->width), float(header->height)};
}

std::optional<Image> Image::load(std::string_view path) {
    const std::optional<std::string> bytes = files::read(path);
    // Stands when the file cannot be read; a failed `decode` replaces it with its own reason.
    std::string error = "the picture is missing or unreadable";
    std::optional<Image> image = bytes ? decode(*bytes, &error) : std::nullopt;
    if (!image)
        reportProblem(path, error);
    return image;
}

std::string Image::encodePng() const {
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    // The callback cannot capture, so the string travels in `data1`. SDL expects the number of
    // items written, not of bytes.
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // The final 0 keeps the stream from being closed, which matters because it has no close
    // function.
    if (isEmpty() || IMG_SavePNG_RW(viewAsSurface(*this).get(), &stream, 0) != 0)
        return {};
    return bytes;
}

bool Image::savePng(std::string_view path) const {
    const std::string bytes = encodePng();
    return !bytes.empty() && files::write(path, bytes);
}

void Image::flipVertically() {
    const auto row = [this](int y) { return pixels_.data() + indexOf(0, y); };
    // With 5 rows, 0 and 4 are swapped, then 1 and 3; the middle one stays.
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(height_ - 1 - y));
}

} // namespace engine
