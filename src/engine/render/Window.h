#pragma once

#include "engine/base/Transform.h"
#include "engine/render/Image.h"
#include "engine/scene/Application.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Renderer;

struct WindowOptions {
    std::string title;
    /// Nothing for `DEFAULT_SIZE`, or the largest size of its shape that keeps the window and its frame within the
    /// part of the display that panels leave free.
    std::optional<Size> size;
    bool fullScreen = false;
    /// Needs no display: for tests and tools.
    bool offscreen = false;
    SurfaceAttributes surface;
};

/// The window with its OpenGL ES context and renderer. It shows the frame driver's visible size, with bars when its
/// shape differs. One exists at a time; closing it empties the caches of textures, frames, shaders and fonts.
class Window {
public:
    static constexpr Size DEFAULT_SIZE{1280, 720};

    /// Starts SDL's video and events. Null on failure, with the reason in `error`.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    /// Null when none is open.
    static Window* current();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    [[nodiscard]] Renderer& renderer() const;
    /// True once the display has refused to draw in the window, as when something outside the game destroyed it.
    [[nodiscard]] bool isLost() const;

    /// The drawing surface as it is now.
    [[nodiscard]] Size pixelSize() const;
    /// The part of the surface between the bars, in pixels.
    [[nodiscard]] Rect viewport() const;
    /// Pixels to a point.
    [[nodiscard]] float pixelScale() const;
    /// The size in the units of mouse events, which on some desktops are not pixels.
    [[nodiscard]] Size size() const;
    /// From the units of mouse events (y downward) to world points, and back.
    [[nodiscard]] Vec2 toWorld(Vec2 windowPoint) const;
    [[nodiscard]] Vec2 fromWorld(Vec2 worldPoint) const;

    void setIcon(const Image& icon);

    /// Clears to black and readies the renderer.
    void beginFrame();
    /// Waits until all of the frame has really been drawn; for measuring.
    void finish();
    /// What has been drawn since `beginFrame`, bars included. Call it before `present`.
    [[nodiscard]] Image readPixels();
    /// Shows the frame, without waiting for the monitor: the host paces the loop.
    void present();

private:
    struct Parts;

    explicit Window(std::unique_ptr<Parts> parts);
    [[nodiscard]] Transform worldToWindow() const;

    std::unique_ptr<Parts> parts_;
};

} // namespace engine
