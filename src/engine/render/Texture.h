#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/GlObject.h"
#include "engine/render/TexturePixels.h"

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// A picture to draw with, measured in points whatever its pixel density. It goes to the graphics driver when it is
/// first drawn, so making one needs no window. Files are shared through `textureCache()`.
class Texture : public Ref {
public:
    enum class Wrap { CLAMP, REPEAT };

    /// Short for `textureCache().load(file)`: null, and reported, when the file is missing or damaged.
    static Texture* load(std::string_view file);
    /// `density` is in pixels per point. Null for an empty image.
    static Texture* create(Image image, float density = 1) { return make<Texture>(std::move(image), density); }

    Texture();
    ~Texture() override;

    bool init(Image image, float density);
    /// Fails, with a report, when the file is missing or damaged. A large picture among the game's own resources is
    /// decoded on another thread until its pixels are needed; damage past its header shows only then, as a report and
    /// a transparent texture. The file is read again for a later window.
    bool init(std::string file, float density);
    /// A transparent texture to draw or `write` into.
    bool init(int pixelWidth, int pixelHeight, Size points);

    [[nodiscard]] Size size() const { return size_; }
    [[nodiscard]] int pixelWidth() const { return pixelWidth_; }
    [[nodiscard]] int pixelHeight() const { return pixelHeight_; }
    /// Whether no pixel lets anything through, so that it can be drawn without blending.
    [[nodiscard]] bool isOpaque() { return pixels().opaque; }

    /// In texture coordinates, the only parts of a largely transparent picture worth drawing; none for any other.
    [[nodiscard]] std::span<const Rect> coveredParts() { return pixels().coveredParts; }

    /// Texture coordinates of a rectangle given in points from the top left.
    [[nodiscard]] Rect uvOf(const Rect& rect) const;

    void setWrap(Wrap wrap) { wrap_ = wrap; }
    /// Whether smaller copies are made and used once it is drawn at about half its size or less. On for pictures.
    void setMipmapped(bool mipmapped) { mipmapped_ = mipmapped; }

    /// Replaces a part with pixels that are already premultiplied. Needs a window.
    void write(int x, int y, Image pixels);

    /// Sends it to the graphics driver, unless its pixels are still being decoded, a band of rows at a time until
    /// `deadline`, and at least one band; true once it is all there. Needs a window, and leaves it bound to the active
    /// texture unit.
    bool uploadBefore(std::chrono::steady_clock::time_point deadline);

    /// Binds it to the active texture unit, uploading it first when need be, and returns its OpenGL name.
    /// `shrunk` says that it is about to be drawn much smaller than it is.
    unsigned bind(bool shrunk = false);

private:
    struct Sampling {
        int minFilter = 0;
        int wrap = 0;

        bool operator==(const Sampling&) const = default;
    };

    struct Decoding;

    /// Waits for them when they are being decoded.
    TexturePixels& pixels();
    /// Makes the driver's texture and sends the pixels; with a deadline, only as many rows as time allows.
    void upload(std::optional<std::chrono::steady_clock::time_point> deadline = {});
    void sendRows(std::optional<std::chrono::steady_clock::time_point> deadline);
    void applySampling(bool shrunk);

    std::unique_ptr<Decoding> decoding_;
    TexturePixels pixels_; ///< The image leaves when it is uploaded.
    std::string file_;
    GlObject object_;
    /// The rows of the pixels that the driver has; the pixels leave when it has them all.
    int rowsSent_ = 0;
    Sampling applied_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    Size size_;
    Wrap wrap_ = Wrap::CLAMP;
    bool mipmapped_ = false;
    bool hasMipmaps_ = false;
};

} // namespace engine
