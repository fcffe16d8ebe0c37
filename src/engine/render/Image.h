#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory, top row first, with straight alpha. Needs no window.
class Image {
public:
    /// A picture beyond these is refused before any of it is decoded.
    static constexpr int MAX_SIDE = 8192;
    static constexpr int MAX_PIXELS = 4096 * 4096;

    Image() = default;
    Image(int width, int height, Color4 fill = {0, 0, 0, 0});

    /// Reads a PNG or a JPEG, told apart by content. On failure `error`, when given, says why.
    static std::optional<Image> decode(std::string_view bytes, std::string* error = nullptr);
    /// The size in pixels that the header of such a file gives; none when `decode` would refuse it for that header.
    static std::optional<Size> measure(std::string_view bytes);
    /// Decodes a file found through the search paths; a failure is reported.
    static std::optional<Image> load(std::string_view path);

    [[nodiscard]] std::string encodePng() const;
    bool savePng(std::string_view path) const;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] bool isEmpty() const { return pixels_.empty(); }

    /// `y` counts from the top.
    [[nodiscard]] Color4 at(int x, int y) const { return pixels_[indexOf(x, y)]; }
    Color4& at(int x, int y) { return pixels_[indexOf(x, y)]; }
    [[nodiscard]] std::span<const Color4> pixels() const { return pixels_; }
    std::span<Color4> pixels() { return pixels_; }

    void flipVertically();

    bool operator==(const Image&) const = default;

private:
    [[nodiscard]] std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Color4> pixels_;
};

} // namespace engine
